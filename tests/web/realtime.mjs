// SPDX-License-Identifier: MIT
// The page in real time in headless Chromium (not a test of CI; a look and the figures). It
// answers the dialogue with a start button ("without sound", or "with sound" when asked), takes
// a screenshot of the canvas in the middle of each part as the page reports the parts, counts
// the pictures that reached the canvas against the retraces of each part and of 10 s of part E,
// reads the CPU time of this browser's processes meanwhile, and ends the demo with ESC through
// Input.dispatchKeyEvent in the end part. Then the native headless run (answered the same way)
// dumps the retraces around each screenshot, and each screenshot is compared with them pixel
// by pixel. A part that steps its scene once a picture shows natively at retrace r - s what the
// page shows at r when the page began it s retraces later (a retrace missed before it); a part
// that follows the clock shows it at r itself: both are looked at.
//
//   node tests/web/realtime.mjs NATIVE_DEMO WEB_BUILD_DIR OUT_DIR [with-sound] [throttle=N]
// throttle=N slows the page's CPU N times (Emulation.setCPUThrottlingRate), as a slow phone.
// OUT_DIR gets part_A.png ... part_H.png and figures.json.
import { readFileSync, readdirSync, writeFileSync, mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { Browser, serve, waitFor } from "./browser.mjs";
import { runNative } from "./native.mjs";
import { readPng, rgbAt } from "./png.mjs";

const [nativeDemo, webDir, outDir] = process.argv.slice(2, 5).map((a) => resolve(a));
const withSound = process.argv.slice(5).includes("with-sound");
const throttle = Number((process.argv.slice(5).find((a) => a.startsWith("throttle=")) || "throttle=1").slice(9));
const ANSWERS = withSound ? "y\n2\n5\n1\n" : "n\n";
const RETRACE_HZ = 25175000 / (800 * 449);
const END_PART_SHOT_SECONDS = 5;  // the end part runs until ESC: its shot, then ESC at twice that
const MEASURE_SECONDS = 10;
const HOLD_ESC_FROM = 20000;
mkdirSync(outDir, { recursive: true });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The native headless run's part lines.
function nativeParts() {
  return runNative(nativeDemo, { input: ANSWERS, holdEscFrom: HOLD_ESC_FROM }).trace.filter((l) => l.part);
}

// The native pictures of these retraces: { retrace: image }.
function nativePictures(retraces) {
  return runNative(nativeDemo, { input: ANSWERS, holdEscFrom: HOLD_ESC_FROM, dumpAt: retraces, readPicture: readPng })
    .pictures;
}

// The pixels of a native picture that differ from the screenshot of the canvas (shown
// brought to the screenshot's size: each picture pixel at its centre, which every scaling shows
// unblended).
function differingPixels(picture, shot) {
  let count = 0;
  for (let y = 0; y < picture.height; ++y) {
    const sy = Math.floor(((y + 0.5) * shot.height) / picture.height);
    for (let x = 0; x < picture.width; ++x) {
      const sx = Math.floor(((x + 0.5) * shot.width) / picture.width);
      const a = rgbAt(picture, x, y), b = rgbAt(shot, sx, sy);
      if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) ++count;
    }
  }
  return count;
}

// CPU seconds of the browser's processes (the one started here and its descendants), by the
// kind of process.
function browserCpuSeconds(rootPid) {
  const children = new Map(), info = new Map();
  for (const pid of readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      const cmd = readFileSync(`/proc/${pid}/cmdline`, "utf8");
      const type = (cmd.match(/--type=([a-z-]+)/) || [null, "browser"])[1];
      info.set(Number(pid), { type, seconds: (Number(fields[11]) + Number(fields[12])) / 100 });
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
    } catch (e) { /* gone */ }
  }
  const byType = {};
  const visit = (pid) => {
    const i = info.get(pid);
    if (i) byType[i.type] = (byType[i.type] || 0) + i.seconds;
    for (const c of children.get(pid) || []) visit(c);
  };
  visit(rootPid);
  return byType;
}

function cpuShare(before, after, wall) {
  const share = {};
  let total = 0;
  for (const type of Object.keys(after)) {
    const s = (after[type] - (before[type] || 0)) / wall;
    share[type] = Number(s.toFixed(3));
    total += s;
  }
  share.total = Number(total.toFixed(3));
  return share;
}

// The retraces missed between two pictures: [[retrace of the picture after, how many], ...].
function gaps(pictures) {
  const found = [];
  for (let i = 1; i < pictures.length; ++i) {
    if (pictures[i] - pictures[i - 1] > 1) found.push([pictures[i], pictures[i] - pictures[i - 1] - 1]);
  }
  return found;
}

// Pictures shown against retraces elapsed from retrace `from` up to (not including) `to`.
function shownAgainstElapsed(pictures, from, to) {
  const shown = pictures.filter((r) => r >= from && r < to);
  const missed = shown.reduce((n, r, i) => n + (i > 0 ? r - shown[i - 1] - 1 : 0), 0);
  return { retracesElapsed: to - from, picturesShown: shown.length, retracesMissedBetween: missed };
}

const native = nativeParts();
const server = await serve(webDir);
const browser = await Browser.launch();
const figures = { sound: withSound, cpuThrottling: throttle };
const shots = [];
try {
  const page = await browser.open("about:blank");
  // Headless, the page has the focus only when asked to: keys go to the focused canvas.
  await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
  // A laptop's window: the picture in its largest 4:3 area, 1066 x 800.
  await page.send("Emulation.setDeviceMetricsOverride", { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false });
  if (throttle > 1) await page.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  await page.send("Page.navigate", { url: server.url + "index.html" });
  const button = withSound ? "with-sound" : "without-sound";
  await waitFor(page, `document.getElementById('${button}') !== null && window.demoPage !== undefined`, 30);
  await page.evaluate(`document.getElementById('${button}').click()`);
  figures.visibility = await page.evaluate("document.visibilityState");
  await waitFor(page, "demoPage.firstPictureAt !== undefined", 60);
  const runCpuBefore = browserCpuSeconds(browser.child.pid), runWallBefore = Date.now();
  // performance.now() counts from the start of the navigation.
  figures.startMs = await page.evaluate(`(() => { const r = (t) => Math.round(t);
    return { pageScript: r(demoPage.loadStarted), rehearsal: r(demoPage.rehearsalMs), moduleReady: r(demoPage.runtimeReadyAt),
      answered: r(demoPage.answeredAt), firstPicture: r(demoPage.firstPictureAt) }; })()`);
  const latest = () => page.evaluate("demoPage.pictures.length ? demoPage.pictures[demoPage.pictures.length - 1] : 0");
  const currentPart = () => page.evaluate("demoPage.parts.length ? demoPage.parts[demoPage.parts.length - 1] : null");
  const canvasRect = await page.evaluate("(() => { const r = canvas.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; })()");
  for (const [index, p] of native.entries()) {
    const endPart = index === native.length - 1;
    await waitFor(page, `demoPage.parts.some((q) => q.part === "${p.part}")`, 600);
    const begun = await page.evaluate(`demoPage.parts.find((q) => q.part === "${p.part}").retrace`);
    // The middle of the part: as long as natively, or the end part's first seconds.
    const half = endPart ? Math.round(END_PART_SHOT_SECONDS * RETRACE_HZ)
      : Math.floor((p.last_retrace - p.first_retrace + 1) / 2);
    await waitFor(page, `demoPage.pictures.length && demoPage.pictures[demoPage.pictures.length - 1] >= ${begun + half}`, 600);
    const before = await latest();
    const shot = await page.send("Page.captureScreenshot", { format: "png", clip: { ...canvasRect, scale: 1 } });
    const after = await latest();
    const part = (await currentPart()).part;
    const file = join(outDir, `part_${part}.png`);
    writeFileSync(file, Buffer.from(shot.data, "base64"));
    shots.push({ part, expected: p.part, begun, nativeBegun: p.first_retrace, before, after, file });
    console.log(`part ${p.part}: begun at retrace ${begun} (natively ${p.first_retrace}), shot between retraces ${before} and ${after}, the page in part ${part}`);
    if (p.part === "E") {
      // 10 s of part E, a second after its shot.
      await sleep(1000);
      const from = await latest();
      const cpuBefore = browserCpuSeconds(browser.child.pid), wallBefore = Date.now();
      await sleep(MEASURE_SECONDS * 1000);
      const cpuAfter = browserCpuSeconds(browser.child.pid), wall = (Date.now() - wallBefore) / 1000;
      const to = await latest();
      const pictures = await page.evaluate(`demoPage.pictures.filter((r) => r > ${from} && r <= ${to})`);
      figures.partE = { seconds: wall, fromRetrace: from, toRetrace: to, ...shownAgainstElapsed(pictures, from + 1, to + 1),
        cpuCoresByProcess: cpuShare(cpuBefore, cpuAfter, wall) };
      console.log(`part E, ${wall.toFixed(1)} s: ${JSON.stringify(figures.partE)}`);
    }
    if (endPart) {
      // ESC through the DevTools input, on the focused canvas, held a moment.
      await waitFor(page, `demoPage.pictures[demoPage.pictures.length - 1] >= ${begun + 2 * half}`, 60);
      figures.escAtRetrace = await latest();
      const runWall = (Date.now() - runWallBefore) / 1000;
      figures.wholeRun = { seconds: runWall, cpuCoresByProcess: cpuShare(runCpuBefore, browserCpuSeconds(browser.child.pid), runWall) };
      const key = { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27 };
      await page.send("Input.dispatchKeyEvent", { type: "keyDown", ...key });
      await sleep(200);
      await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
      await waitFor(page, 'document.title === "demo: done"', 30);
      const result = await page.evaluate("window.demoResult");
      figures.closing = await page.evaluate("demoPage.closing");
      figures.exit = result.trace.find((l) => l.exit !== undefined);
      figures.exitCode = result.exitCode;
      figures.pageParts = result.trace.filter((l) => l.part);
      // Each part's set-up in the page: from its beginning to its first picture.
      figures.setUps = await page.evaluate(`demoPage.parts.map((p) => ({ part: p.part, begun: p.retrace,
        firstPicture: p.firstPicture, setUpMs: Number((p.setUpMs || 0).toFixed(1)) }))`);
      const pictures = await page.evaluate("demoPage.pictures");
      figures.perPart = figures.pageParts.map((l) => ({ part: l.part, ...shownAgainstElapsed(pictures, l.first_retrace, l.last_retrace + 1) }));
      const exitRetrace = figures.exit ? figures.exit.retraces : pictures[pictures.length - 1];
      figures.wholeRun = { ...figures.wholeRun, firstPicture: pictures[0], ...shownAgainstElapsed(pictures, pictures[0], exitRetrace + 1),
        missed: gaps(pictures) };
      figures.partsAsNative = figures.pageParts.slice(0, -1).every((l, i) =>
        l.first_retrace === native[i].first_retrace && l.last_retrace === native[i].last_retrace) &&
        figures.pageParts.length === native.length &&
        figures.pageParts[figures.pageParts.length - 1].first_retrace === native[native.length - 1].first_retrace;
      console.log(`ESC at retrace ${figures.escAtRetrace}: ${JSON.stringify(figures.exit)}, exit code ${figures.exitCode}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}

// Each screenshot against the native pictures of the retraces around it, at the page's retraces
// and shifted by how much later the page began the part (its trace's first retrace).
const pageParts = figures.pageParts || [];
for (const s of shots) {
  const line = pageParts.find((l) => l.part === s.part), nativeLine = native.find((l) => l.part === s.part);
  s.shift = line && nativeLine ? line.first_retrace - nativeLine.first_retrace : 0;
  s.candidates = [];
  for (const shift of new Set([0, s.shift])) for (let r = s.before - 2; r <= s.after + 1; ++r) s.candidates.push(r - shift);
}
const pictures = nativePictures([...new Set(shots.flatMap((s) => s.candidates))].sort((a, b) => a - b));
figures.shots = shots.map((s) => {
  const shot = readPng(s.file);
  const differing = {};
  for (const r of s.candidates) if (pictures[r]) differing[r] = differingPixels(pictures[r], shot);
  const matches = Object.keys(differing).filter((r) => differing[r] === 0).map(Number);
  const closest = Object.keys(differing).sort((a, b) => differing[a] - differing[b])[0];
  return { part: s.part, labelled: s.expected, begun: s.begun, shift: s.shift, before: s.before, after: s.after,
    size: `${shot.width}x${shot.height}`, sameAsNativeRetraces: matches, closestNative: Number(closest),
    closestDiffering: differing[closest], pictureSize: pictures[closest] ? `${pictures[closest].width}x${pictures[closest].height}` : "" };
});
for (const s of figures.shots) {
  console.log(`shot ${s.part}: page retraces ${s.before}..${s.after} (part begun ${s.shift} later than natively), ` +
    `equal to native ${JSON.stringify(s.sameAsNativeRetraces)}, closest native ${s.closestNative} (${s.closestDiffering} pixels differ)`);
}
writeFileSync(join(outDir, "figures.json"), JSON.stringify(figures, null, 1) + "\n");
console.log(JSON.stringify(figures, null, 1));
