// SPDX-License-Identifier: MIT
// The page's controls in headless Chromium, in real time, against the native program and the
// reference render of the module (build/tools/render_module):
// - Volume and mute change what is heard only. The page plays with sound; its volume is set to
//   30, then muted, unmuted (back at 30) and set to 100. Every tapped buffer must be the
//   reference's samples at their place, times the gain of the moment (1, then 0.3 as the sound
//   device scales them, then silence, 0.3 again, 1): the song goes on under the mute, sample for
//   sample. The machine does not hear it either: its pictures at retraces all over part A
//   (hash-at) equal the native run's as many pictures into the part, and part A ends at the
//   song's order 2 as long after the sound opened as natively.
// - A hidden page (another tab brought to the front) holds: over 2.5 s no picture comes and no
//   sound plays (the tap gets silence only), and once the page is in front again the run goes on
//   with the retrace it held at (its picture the first after) and from the same sample (the
//   comparison with the reference, the silence of the hold left out).
// - The PNG button saves the picture on screen at its own size: held by the pause in part A
//   (320 x 200) and in part F (320 x 400, reached by the address #8500, without sound), the
//   download is named after the retrace of the picture shown and equals, pixel for pixel, the
//   native dump of that retrace. The picture on screen (a screenshot) is then the window's
//   scaling of it, pixel for pixel (the page hands over only the rows that changed, picture after
//   picture); in part F also once the screen is a phone's (three device pixels to one), which
//   the held page lays out and draws at once.
// - A slow first showing (45 ms more) lets no retrace go by: the picture after the first is the
//   next retrace's.
//
//   node tests/web/controls_test.mjs NATIVE_DEMO WEB_BUILD_DIR
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { Browser, serve, waitFor } from "./browser.mjs";
import { runNative } from "./native.mjs";
import { pictureHashOfPng, readPng, rgbAt } from "./png.mjs";
import { compareShownPicture } from "./shown_picture.mjs";
import { TAP, TAPPED_FRAMES, takeTapped } from "./tap.mjs";

const [nativeDemo, webDir] = process.argv.slice(2).map((a) => resolve(a));
const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const RATE = 44100, REFERENCE_SECONDS = 30;
const WITH_MUSIC = "y\n2\n5\n1\n";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const work = mkdtempSync(join(tmpdir(), "demo-controls-"));

// The reference render (interleaved float stereo) and where its sound begins.
execFileSync(join(dirname(nativeDemo), "tools", "render_module"),
  [join(root, "assets", "module.s3m"), String(REFERENCE_SECONDS), join(work, "reference.f32")]);
const referenceBytes = Uint8Array.from(readFileSync(join(work, "reference.f32")));
const reference = new Float32Array(referenceBytes.buffer);
const onset = (s) => { let i = 0; while (i < s.length && s[i] === 0) ++i; return i - (i % 2); };

// Part A's pictures, hashed all over the part (retraces of the page's run; the page's dialogue
// takes real time, so its part A begins later than the native run's and the native pictures are
// those as many pictures into the part).
const HASHED = Array.from({ length: 12 }, (_, i) => 100 * (i + 1));
const nativePartA = runNative(nativeDemo, { input: WITH_MUSIC, holdEscFrom: 1400 }).trace.find((l) => l.part === "A");

let ok = true;
const check = (label, good, detail) => {
  console.log(`${label}: ${good ? "ok" : "FAILED"}${detail === undefined ? "" : " " + JSON.stringify(detail)}`);
  ok = ok && good;
};

const server = await serve(webDir);
const browser = await Browser.launch();
const downloads = join(work, "downloads");
const started = new Map(), finished = new Set();
browser.listeners.push((m) => {
  if (m.method === "Browser.downloadWillBegin") started.set(m.params.guid, m.params.suggestedFilename);
  if (m.method === "Browser.downloadProgress" && m.params.state === "completed") finished.add(m.params.guid);
});
await browser.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: downloads,
  eventsEnabled: true });

// The page's PNG button, with the demo held by the pause: { retrace of the picture on screen,
// name the download suggested, file } (file null when nothing was saved).
async function pressScreenshot(page) {
  await page.evaluate("document.getElementById('pause').click()");
  await sleep(300);
  const retrace = await page.evaluate("demoPage.pictures[demoPage.pictures.length - 1]");
  const before = started.size;
  await page.evaluate("document.getElementById('screenshot').click()");
  const end = Date.now() + 10000;
  while (!(started.size > before && finished.has([...started.keys()][before])) && Date.now() < end) await sleep(50);
  const guid = [...started.keys()][before];
  return { retrace, name: started.get(guid), file: finished.has(guid) ? join(downloads, guid) : null };
}

// The saved picture against the native dump: named after the retrace, at its own size, the same
// colours pixel for pixel.
function checkScreenshot(label, shot, size, nativeFile) {
  if (!shot.file) {
    check(`${label}: the PNG button saves a file`, false);
    return;
  }
  const saved = readPng(shot.file), dumped = readPng(nativeFile);
  let differing = 0;
  if (saved.width === dumped.width && saved.height === dumped.height) {
    for (let y = 0; y < saved.height; ++y) {
      for (let x = 0; x < saved.width; ++x) {
        const a = rgbAt(saved, x, y), b = rgbAt(dumped, x, y);
        if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) ++differing;
      }
    }
  }
  const expectedName = `demo_${String(shot.retrace).padStart(6, "0")}.png`;
  check(`${label}: the PNG button saves the picture of retrace ${shot.retrace} at ${size}, as the native dump`,
    shot.name === expectedName && `${saved.width}x${saved.height}` === size && differing === 0,
    { name: shot.name, size: `${saved.width}x${saved.height}`, differingPixels: differing });
}

// The picture on screen, pixel for pixel the window's scaling of the picture at its own size
// (the PNG button's); run while the demo is held.
async function checkShown(label, page) {
  const found = await compareShownPicture(page);
  check(`${label}: the picture on screen is the window's, pixel for pixel`, found.differing === 0, found);
}

// Another tab brought to the front for HIDDEN_MS, then this one again: what the page did
// meanwhile (the hold it made). In headless Chromium a new tab hides the one in front and
// Page.bringToFront shows it again; with Emulation.setFocusEmulationEnabled on, every page
// would stay visible, so this test leaves it off.
const HIDDEN_MS = 2500, SETTLE_MS = 100;
// How soon after hiding the hold must begin; how many retraces after a hold the first picture
// may come on a busy machine (one that ran on while hidden would be 2.5 s, 175 retraces, late).
const HELD_WITHIN_MS = 250, LATE_AFTER_HOLD = 8;
async function hide(page) {
  const at = () => page.evaluate("performance.now()");
  const holds = await page.evaluate("demoPage.holds.length");
  // The retrace of the picture on screen as the page learns that it is hidden.
  await page.evaluate(`window.hiddenWith = undefined; document.addEventListener("visibilitychange",
    () => { window.hiddenWith ??= demoPage.pictures[demoPage.pictures.length - 1]; }, { once: true })`);
  const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
  const hiddenAt = await at();
  await sleep(SETTLE_MS);
  const picturesBefore = await page.evaluate("demoPage.pictures.length");
  const hiddenState = await page.evaluate("[document.visibilityState, demoPage.paused]");
  await sleep(HIDDEN_MS - SETTLE_MS);
  const picturesDuring = (await page.evaluate("demoPage.pictures.length")) - picturesBefore;
  const lastBefore = await page.evaluate("demoPage.pictures[demoPage.pictures.length - 1]");
  const shownAt = await at();
  await page.send("Page.bringToFront");
  await browser.send("Target.closeTarget", { targetId });
  // A page that did not hold fails the check below.
  await waitFor(page, `demoPage.holds.length === ${holds + 1}`, 10).catch(() => {});
  await sleep(500);
  return { hiddenAt, shownAt, hiddenState, picturesDuring, lastBefore, hiddenWith: await page.evaluate("window.hiddenWith"),
    shownState: await page.evaluate("[document.visibilityState, demoPage.paused]"),
    hold: (await page.evaluate(`demoPage.holds[${holds}]`)) ?? { from: -1, heldMs: 0, endedAt: 0 },
    firstAfter: await page.evaluate(`demoPage.pictures[demoPage.pictures.lastIndexOf(${lastBefore}) + 1]`) };
}

// While hidden: held at once (within HELD_WITHIN_MS of hiding, no picture after the one on
// screen as the page learned it was hidden: a busy machine may have been late for a few
// retraces before the hold, which then holds at the next one), no picture (and with `tapped`, no
// sound but silence); once shown, on from the retrace it held at (its picture, or on a busy
// machine one a few retraces on).
function checkHidden(label, h, tapped = null) {
  const { hold } = h;
  const during = (b) => b.at > h.hiddenAt + SETTLE_MS && b.at < h.shownAt;
  const record = {
    states: [h.hiddenState, h.shownState], heldAtRetrace: hold.from, heldMs: Math.round(hold.heldMs),
    heldAfterHiddenMs: Math.round(hold.endedAt - hold.heldMs - h.hiddenAt),
    wentOnAfterShownMs: Math.round(hold.endedAt - h.shownAt),
    pictureOnScreenAsHidden: h.hiddenWith, lastPictureBefore: h.lastBefore, firstPictureAfter: h.firstAfter,
    picturesDuring: h.picturesDuring,
  };
  let good = h.hiddenState[0] === "hidden" && h.hiddenState[1] === true && h.shownState[0] === "visible" &&
    h.shownState[1] === false && h.picturesDuring === 0 && hold.heldMs >= HIDDEN_MS - SETTLE_MS - 200 &&
    hold.from > h.hiddenWith && h.lastBefore === h.hiddenWith && record.heldAfterHiddenMs <= HELD_WITHIN_MS &&
    h.firstAfter >= hold.from && h.firstAfter <= hold.from + LATE_AFTER_HOLD;
  if (tapped) {
    record.soundBuffersDuring = tapped.filter((b) => during(b) && !b.silent).length;
    record.silentBuffersDuring = tapped.filter((b) => during(b) && b.silent).length;
    good = good && record.soundBuffersDuring === 0 && record.silentBuffersDuring > 0;
  }
  check(`${label}: held, no picture${tapped ? " and no sound" : ""}, then on from the same retrace`, good, record);
}

// A visitor's click on an element: the mouse pressed and let go over its middle (whatever lies
// on top there gets it).
async function clickOn(page, id) {
  const [x, y] = await page.evaluate(`(() => { const r = document.getElementById("${id}").getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2]; })()`);
  for (const type of ["mousePressed", "mouseReleased"]) {
    await page.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
  }
}

// The native dump of one retrace.
function nativeDump(input, retrace, startAt = null) {
  const dir = join(work, `native-${retrace}`);
  const args = ["--headless", "--hold-esc-from", String(retrace + 1), "--dump-frames", dir,
    "--dump-at", String(retrace)];
  if (startAt !== null) args.push("--start-at", String(startAt));
  execFileSync(nativeDemo, args, { input, stdio: ["pipe", "ignore", "inherit"] });
  return join(dir, readdirSync(dir)[0]);
}

// --- With sound: volume, mute, a hidden page, the PNG button in part A ---------------------
{
  const page = await browser.open("about:blank");
  await page.send("Page.addScriptToEvaluateOnNewDocument", { source: TAP });
  await page.send("Page.navigate", { url: `${server.url}index.html?hash-at=${HASHED.join(",")}` });
  // The start screen as a visitor finds it: the text screen, and over it the two start buttons,
  // clicked with the mouse.
  await waitFor(page, "window.demoPage !== undefined && document.getElementById('console').textContent.length > 0", 30);
  const onTop = await page.evaluate(`["with-sound", "without-sound"].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    const top = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    return top ? top.id || top.tagName : null; })`);
  check("the start buttons lie on top of the text screen", onTop[0] === "with-sound" && onTop[1] === "without-sound",
    { atTheButtons: onTop });
  await clickOn(page, "with-sound");
  await waitFor(page, "demoPage.soundOpenedAt !== undefined", 30);
  const at = () => page.evaluate("performance.now()");
  const after = (seconds) => waitFor(page, `${TAPPED_FRAMES} > ${seconds * RATE}`, 60);
  const setVolume = (v) => page.evaluate(`(() => { const v = document.getElementById('volume');
    v.value = "${v}"; v.dispatchEvent(new Event("input")); })()`);
  const mutePressed = () => page.evaluate("document.getElementById('mute').getAttribute('aria-pressed')");
  const controls = [];
  await after(2);
  await setVolume(30);
  controls.push({ what: "volume 30", at: await at() });
  await after(4);
  await page.evaluate("document.getElementById('mute').click()");
  controls.push({ what: "mute", at: await at(), pressed: await mutePressed() });
  await after(6);
  await page.evaluate("document.getElementById('mute').click()");
  controls.push({ what: "unmute", at: await at(), pressed: await mutePressed() });
  await after(8);
  await setVolume(100);
  controls.push({ what: "volume 100", at: await at() });
  check("the mute button shows its state", controls[1].pressed === "true" && controls[2].pressed === "false",
    controls.map((c) => c.pressed));

  // Another tab in front: this one is hidden for 2.5 s.
  await after(9.5);
  const hiding = await hide(page);
  await sleep(2500);

  // The PNG button, held in part A; the sound up to here is compared.
  const heldForPngAt = await at();
  const shotA = await pressScreenshot(page);
  await checkShown("part A", page);
  const tapped = (await takeTapped(page)).filter((b) => b.at < heldForPngAt);

  checkHidden("hidden page, with sound", hiding, tapped);
  const hold = hiding.hold;

  // The sound, the hold's silence left out (from the hold on up to the first sound after it,
  // however late a busy machine plays that): from its first sample on, every buffer is the
  // reference at its place times one gain, and the gains come in the order set.
  const wentOn = tapped.findIndex((b) => !b.silent && b.at > hold.endedAt);
  const kept = tapped.filter((b, i) => !(b.silent && b.at > hold.endedAt - hold.heldMs - 1 && (wentOn < 0 || i < wentOn)));
  const total = kept.reduce((n, b) => n + b.samples.length, 0);
  const all = new Float32Array(total);
  let offset = 0;
  const starts = kept.map((b) => { all.set(b.samples, offset); offset += b.samples.length; return offset - b.samples.length; });
  const from = onset(all), referenceFrom = onset(reference);
  const GAINS = [1, Math.fround(30 / 100), 0, Math.fround(30 / 100), 1];
  const matches = (s, e, gain) => {
    for (let i = s; i < e; ++i) {
      const expected = gain === 1 ? reference[referenceFrom + i - from] : Math.fround(reference[referenceFrom + i - from] * gain);
      if (all[i] !== expected) return false;
    }
    return true;
  };
  let state = 0, failedAt = -1;
  const buffersAt = new Array(GAINS.length).fill(0);
  kept.forEach((b, k) => {
    if (failedAt >= 0) return;
    const s = Math.max(starts[k], from), e = starts[k] + b.samples.length;
    if (e <= s) return;
    if (referenceFrom + e - from > reference.length) { failedAt = k; return; }
    if (matches(s, e, GAINS[state])) ++buffersAt[state];
    else if (state + 1 < GAINS.length && matches(s, e, GAINS[state + 1])) ++buffersAt[++state];
    else failedAt = k;
  });
  const sound = { comparedFrames: (total - from) / 2, buffersAtEachGain: buffersAt, gains: GAINS,
    firstBufferMatchingNoGain: failedAt, controls: controls.map((c) => c.what) };
  check("volume 30, mute, unmute, volume 100: the reference at its place, scaled, silent, scaled, whole",
    failedAt < 0 && state === GAINS.length - 1 && buffersAt.every((n) => n >= 20), sound);

  // On into part B, then the close button; the trace and the pictures against the native run.
  await page.evaluate("document.getElementById('pause').click()");
  await waitFor(page, "demoPage.parts.some((p) => p.part === 'B')", 60);
  await page.evaluate("document.getElementById('close').click()");
  await waitFor(page, 'document.title === "demo: done"', 60);
  const result = await page.evaluate("window.demoResult");
  const soundOpenedAt = await page.evaluate("demoPage.soundOpenedAt");
  const webPartA = result.trace.find((l) => l.part === "A");
  // The part draws a picture a retrace; a retrace the page was late for (no picture of its own)
  // is one the part's pictures fall behind the native run's.
  const shownSet = new Set(await page.evaluate("demoPage.pictures"));
  const missed = [];
  for (let r = webPartA.first_retrace; r <= webPartA.last_retrace; ++r) if (!shownSet.has(r)) missed.push(r);
  const shift = webPartA.first_retrace - nativePartA.first_retrace;
  const nativeRetrace = (r) => r - shift - missed.filter((m) => m <= r).length;
  checkScreenshot("part A", shotA, "320x200", nativeDump(WITH_MUSIC, nativeRetrace(shotA.retrace)));
  const native = runNative(nativeDemo, { input: WITH_MUSIC, holdEscFrom: 1400, dumpAt: HASHED.map(nativeRetrace),
    readPicture: pictureHashOfPng });
  const differing = HASHED.filter((r) => result.hashes[r] !== native.pictures[nativeRetrace(r)]);
  const partAEnd = webPartA ? webPartA.last_retrace - soundOpenedAt : null;
  check("the machine as at full volume: part A's pictures and its end at the song's place",
    differing.length === 0 && webPartA !== undefined && webPartA.song_position === nativePartA.song_position &&
    Math.abs(partAEnd - nativePartA.last_retrace) <= 3,
    { differingPictures: differing, partABeganLaterBy: shift, retracesMissed: missed, webPartA, nativePartA, webSoundOpenedAtRetrace: soundOpenedAt,
      webPartAEndsAfterSoundOpened: partAEnd });
  await page.send("Page.close").catch(() => {});
}

// --- Without sound, at a retrace of part F (400 lines): left during the start, hidden, the PNG
// button ----------------------------------------------------------------------------------
{
  const START = 8500;
  const page = await browser.open(`${server.url}index.html#${START}`);
  await waitFor(page, "window.demoPage !== undefined && document.getElementById('without-sound') !== null", 30);
  // The tab left as the start at the retrace runs unseen: it runs on at its own speed (a hidden
  // page's slow timers do not stretch it), then holds with its first picture until shown.
  const begun = Date.now();
  await page.evaluate("document.getElementById('without-sound').click()");
  const { targetId } = await browser.send("Target.createTarget", { url: "about:blank" });
  await waitFor(page, "demoPage.pictures.length > 0", 120);
  const reachedMs = Date.now() - begun;
  await sleep(1500);
  const whileHidden = await page.evaluate("({ pictures: demoPage.pictures.slice(), paused: demoPage.paused })");
  await page.send("Page.bringToFront");
  await browser.send("Target.closeTarget", { targetId });
  await waitFor(page, "demoPage.holds.length === 1", 10).catch(() => {});
  await sleep(500);
  const seekHold = (await page.evaluate("demoPage.holds[0]")) ?? { from: -1 };
  const after = await page.evaluate("demoPage.pictures.slice(0, 3)");
  check("left during a start at a retrace: there at its own speed, then held until shown",
    reachedMs < 60000 && whileHidden.paused && JSON.stringify(whileHidden.pictures) === JSON.stringify([START]) &&
    seekHold.from === START + 1 && after[1] >= START + 1 && after[1] <= START + LATE_AFTER_HOLD,
    { reachedMs, picturesWhileHidden: whileHidden.pictures, heldAtRetrace: seekHold.from, picturesAfter: after });
  await sleep(500);
  checkHidden("hidden page, without sound", await hide(page));
  await sleep(500);
  const shot = await pressScreenshot(page);
  await checkShown("part F", page);
  // A phone's screen while held: laid out and drawn again at once, at three device pixels to
  // one (where CSS sizes are not whole device pixels).
  await page.send("Emulation.setDeviceMetricsOverride", { width: 390, height: 844, deviceScaleFactor: 3, mobile: false });
  await sleep(500);
  await checkShown("part F held, on a phone's screen", page);
  await page.send("Emulation.clearDeviceMetricsOverride");
  // The part draws a picture a retrace: one the page was late for (a busy machine) is one its
  // pictures fall behind the native run's, as in part A.
  const shownF = new Set(await page.evaluate("demoPage.pictures"));
  let lateF = 0;
  for (let r = START; r <= shot.retrace; ++r) if (!shownF.has(r)) ++lateF;
  checkScreenshot("part F", shot, "320x400", nativeDump("n\n", shot.retrace - lateF, START));
  // Paused by the button, then hidden and shown: still paused (the page's going on is for the
  // pause that hiding made only).
  const pictures = await page.evaluate("demoPage.pictures.length");
  const other = await browser.send("Target.createTarget", { url: "about:blank" });
  await sleep(500);
  await page.send("Page.bringToFront");
  await browser.send("Target.closeTarget", { targetId: other.targetId });
  await sleep(500);
  const still = await page.evaluate(`({ visible: document.visibilityState, paused: demoPage.paused,
    pictures: demoPage.pictures.length - ${pictures} })`);
  check("paused, hidden and shown: still paused", still.visible === "visible" && still.paused && still.pictures === 0, still);
  await page.evaluate("demoPage.paused = false; demoPage.closing = true");
  await waitFor(page, 'document.title === "demo: done"', 60);
}

// --- A slow first showing -------------------------------------------------------------------
// The page's work of showing the first picture (the text screen hidden, the canvas brought up)
// made 45 ms, three retraces, longer, as a slow browser's first frame with the pictures can be
// together with the code it compiles then: the machine holds with that picture until the
// browser has drawn it and goes on from the picture's retrace, so the next picture is the next
// retrace's (on a busy machine, the one after). A machine that went on from the end of the
// showing would have let three retraces go by unseen.
{
  const page = await browser.open(`${server.url}index.html`);
  await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
  await waitFor(page, "window.demoPage !== undefined && document.getElementById('without-sound') !== null", 30);
  await page.evaluate(`(() => { const show = demoPage.showPicture;
    demoPage.showPicture = function (shown) {
      show.call(this, shown);
      if (shown) { const until = performance.now() + 45; while (performance.now() < until) {} }
    }; })()`);
  await page.evaluate("document.getElementById('without-sound').click()");
  await waitFor(page, "demoPage.pictures.length > 20", 60);
  const first = await page.evaluate("demoPage.pictures.slice(0, 20)");
  check("a slow first showing: the pictures go on from the first picture's retrace",
    first[1] - first[0] <= 2, { pictures: first });
  await page.evaluate("demoPage.closing = true");
  await waitFor(page, 'document.title === "demo: done"', 60);
}

await browser.close();
server.close();
rmSync(work, { recursive: true, force: true });
process.exit(ok ? 0 : 1);
