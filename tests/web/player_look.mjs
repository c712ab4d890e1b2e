// SPDX-License-Identifier: MIT
// The page as a player in headless Chromium (not a test of CI; a look and its figures): at
// 1280 x 800, at 390 x 844 as a phone (three device pixels to a CSS pixel, touch) and in full
// screen on 1920 x 1080, the start screen and the demo held by the page's pause in a 200-line
// part and in the 400-line end part, each screenshot beside the picture the page hands out at
// its own size (its PNG button's picture of the same held retrace). From the two: where the
// picture lies, how many output rows each source row covers (mean, min, max), the same for
// columns, and how many output rows and columns are blends of two source ones. On the phone: a
// tap on the start screen starts with sound, a tap while it plays shows the controls. Last, the
// sizes of demo.wasm and demo.js, plain and gzipped.
//
//   node tests/web/player_look.mjs WEB_BUILD_DIR OUT_DIR
// OUT_DIR gets the screenshots, the pictures and look.json.
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser, serve, waitFor } from "./browser.mjs";
import { readPng, rgbAt } from "./png.mjs";

const [webDir, outDir] = process.argv.slice(2, 4).map((a) => resolve(a));
mkdirSync(outDir, { recursive: true });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const VIEWS = [
  { name: "desktop_1280x800", width: 1280, height: 800, scale: 1, mobile: false },
  { name: "phone_390x844", width: 390, height: 844, scale: 3, mobile: true },
  { name: "fullscreen_1920x1080", width: 1920, height: 1080, scale: 1, mobile: false, fullscreen: true },
];
// Where to hold the demo: a retrace of part A (200 lines) and one of the end part (400 lines),
// reached with start-at so that the look does not wait for the whole demo.
const HOLDS = [{ label: "part_A_200_lines", at: "300" }, { label: "part_H_400_lines", at: "H" }];

const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];

// Output rows (or columns) of the screenshot's picture area against the source picture's rows:
// an output row is a source row's when its pixels at the given output columns have that row's
// colours at the source columns they show (`across`: [output column, source column] pairs);
// among several such rows the one nearest its place is taken. Rows of no source row are blends.
function assign(shot, picture, area, vertical, across) {
  const outCount = vertical ? area.height : area.width, srcCount = vertical ? picture.height : picture.width;
  const owner = new Array(outCount).fill(-1);
  for (let o = 0; o < outCount; ++o) {
    const expected = Math.floor(((o + 0.5) * srcCount) / outCount);
    for (let d = 0; d <= 2 && owner[o] < 0; ++d) {
      for (const s of [expected - d, expected + d]) {
        if (s < 0 || s >= srcCount || owner[o] >= 0) continue;
        const match = across.every(([oj, j]) => same(
          vertical ? rgbAt(shot, area.x + oj, area.y + o) : rgbAt(shot, area.x + o, area.y + oj),
          vertical ? rgbAt(picture, j, s) : rgbAt(picture, s, j)));
        if (match) owner[o] = s;
      }
    }
  }
  return owner;
}

function summary(owner, srcCount) {
  const covered = new Array(srcCount).fill(0);
  for (const s of owner) if (s >= 0) ++covered[s];
  const mean = covered.reduce((a, b) => a + b, 0) / srcCount;
  return { outputs: owner.length, sources: srcCount, mean: Number(mean.toFixed(3)), min: Math.min(...covered),
    max: Math.max(...covered), blends: owner.filter((s) => s < 0).length };
}

// Rows first, looked at in the middle of each source column; then columns, looked at in the
// rows found unblended; then rows again in the columns found unblended.
function coverage(shot, picture, area) {
  const centres = (count, out) => Array.from({ length: count }, (_, j) => [Math.floor(((j + 0.5) * out) / count), j]);
  const pure = (owner) => owner.map((s, o) => [o, s]).filter(([, s]) => s >= 0);
  let rows = assign(shot, picture, area, true, centres(picture.width, area.width));
  const columns = assign(shot, picture, area, false, pure(rows));
  rows = assign(shot, picture, area, true, pure(columns));
  return { rows: summary(rows, picture.height), columns: summary(columns, picture.width) };
}

const server = await serve(webDir);
const look = { views: [] };
for (const view of VIEWS) {
  const browser = await Browser.launch();
  try {
    const record = { view: view.name };
    for (const [index, hold] of HOLDS.entries()) {
      const page = await browser.open("about:blank");
      await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
      await page.send("Emulation.setDeviceMetricsOverride",
        { width: view.width, height: view.height, deviceScaleFactor: view.scale, mobile: view.mobile });
      if (view.mobile) await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      await page.send("Page.navigate", { url: server.url + "index.html#" + hold.at });
      await waitFor(page, "window.demoPage !== undefined && document.getElementById('console').textContent.length > 0", 30);
      await sleep(300);
      if (index === 0) {
        const shot = await page.send("Page.captureScreenshot", { format: "png" });
        writeFileSync(join(outDir, `${view.name}_start.png`), Buffer.from(shot.data, "base64"));
      }
      const tap = async (x, y) => {
        await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
        await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      };
      if (view.mobile) {
        // A tap on the text screen (not on the start buttons) starts with sound.
        await tap(view.width / 2, view.height * 0.3);
      } else {
        await page.evaluate("document.getElementById('without-sound').click()");
      }
      if (view.fullscreen) {
        await page.send("Runtime.evaluate", { expression: "document.getElementById('stage').requestFullscreen()",
          userGesture: true, awaitPromise: true });
      }
      await waitFor(page, "demoPage.firstPictureAt !== undefined", 60);
      if (view.mobile && index === 0) {
        record.tapStartedWithSound = await page.evaluate(
          "demoPage.soundOpenedAt !== undefined && demoPage.parts.length > 0");
      }
      await sleep(1500);
      const controlsBefore = await page.evaluate("document.getElementById('controls').className");
      if (view.mobile && index === 0) {
        await sleep(2000);
        const hiddenWhilePlaying = await page.evaluate("document.getElementById('controls').classList.contains('hidden')");
        const shot = await page.send("Page.captureScreenshot", { format: "png" });
        writeFileSync(join(outDir, `${view.name}_playing.png`), Buffer.from(shot.data, "base64"));
        await tap(view.width / 2, view.height / 2);
        await sleep(400);
        record.controlsHiddenWhilePlaying = hiddenWhilePlaying;
        record.tapShowedControls = !(await page.evaluate("document.getElementById('controls').classList.contains('hidden')"));
        const shown = await page.send("Page.captureScreenshot", { format: "png" });
        writeFileSync(join(outDir, `${view.name}_controls.png`), Buffer.from(shown.data, "base64"));
      }
      // Held by the page's pause; the controls hidden again for the screenshot of the picture.
      await page.evaluate("demoPage.paused = true");
      await waitFor(page, "demoPage.pictures.length > 0", 5);
      await sleep(300);
      await page.evaluate(`document.getElementById('controls').classList.add('hidden')`);
      await sleep(400);
      const shotData = (await page.send("Page.captureScreenshot", { format: "png" })).data;
      const shotFile = join(outDir, `${view.name}_${hold.label}.png`);
      writeFileSync(shotFile, Buffer.from(shotData, "base64"));
      const pictureUrl = await page.evaluate("demoPage.pictureAsPng()");
      const pictureFile = join(outDir, `${view.name}_${hold.label}_picture.png`);
      writeFileSync(pictureFile, Buffer.from(pictureUrl.split(",")[1], "base64"));
      const geometry = await page.evaluate(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
        const d = window.devicePixelRatio; return { x: Math.round(r.x * d), y: Math.round(r.y * d),
        width: Math.round(r.width * d), height: Math.round(r.height * d), dpr: d,
        viewport: [Math.round(innerWidth * d), Math.round(innerHeight * d)],
        fullscreen: document.fullscreenElement !== null, scaling: document.getElementById('scaling').value,
        retrace: demoPage.pictures[demoPage.pictures.length - 1] }; })()`);
      const shot = readPng(shotFile), picture = readPng(pictureFile);
      record[hold.label] = { ...geometry, controlsBeforeHold: controlsBefore,
        picture: `${picture.width}x${picture.height}`, screenshot: `${shot.width}x${shot.height}`,
        ...coverage(shot, picture, geometry) };
      console.log(view.name, hold.label, JSON.stringify(record[hold.label]));
      await page.evaluate("demoPage.paused = false; demoPage.closing = true");
      await waitFor(page, 'document.title === "demo: done"', 60);
      await page.send("Page.close").catch(() => {});
    }
    look.views.push(record);
  } finally {
    await browser.close();
  }
}
server.close();
const size = (file) => {
  const data = readFileSync(join(webDir, file));
  return { bytes: data.length, gzipped: gzipSync(data, { level: 9 }).length };
};
look.sizes = { "demo.wasm": size("demo.wasm"), "demo.js": size("demo.js"), "index.html": size("index.html") };
writeFileSync(join(outDir, "look.json"), JSON.stringify(look, null, 1) + "\n");
console.log(JSON.stringify(look, null, 1));
