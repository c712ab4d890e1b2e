// The page in real time in headless Chromium (not a test of CI; a look and the figures):
// answers the dialogue with the "without sound" button, takes a screenshot in the middle of each
// part, counts the pictures that reached the canvas against the retraces of 10 s of part E,
// reads the browser's CPU time meanwhile, and ends the demo with ESC through
// Input.dispatchKeyEvent in the end part.
//
//   node tests/web/realtime.mjs WEB_BUILD_DIR OUT_DIR PARTS_JSON
// PARTS_JSON: the native trace's part lines ([{part, first_retrace, last_retrace}, ...]).
import { readFileSync, writeFileSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { Browser, serve, waitFor } from "./browser.mjs";

const [webDir, outDir, partsFile] = process.argv.slice(2).map((a) => resolve(a));
const parts = JSON.parse(readFileSync(partsFile, "utf8"));

function browserCpuSeconds() {
  let ticks = 0;
  for (const pid of readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, "utf8");
      if (!cmd.includes("chromium")) continue;
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch (e) { /* gone */ }
  }
  return ticks / 100;
}

const server = await serve(webDir);
const browser = await Browser.launch();
const page = await browser.open("about:blank");
// Headless, the page has the focus only when asked to: keys go to the focused canvas.
await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
// A window the 960 x 720 picture fits in.
await page.send("Emulation.setDeviceMetricsOverride", { width: 980, height: 800, deviceScaleFactor: 1, mobile: false });
await page.send("Page.navigate", { url: server.url + "index.html" });
await waitFor(page, "document.getElementById('without-sound') !== null && window.demoPage !== undefined", 30);
await page.evaluate("document.getElementById('without-sound').click()");
const retrace = () => page.evaluate("demoPage.pictures.length ? demoPage.pictures[demoPage.pictures.length - 1] : 0");
const figures = {};
await waitFor(page, "demoPage.firstPictureAt !== undefined", 60);
figures.loadToFirstPictureMs = await page.evaluate("demoPage.firstPictureAt - demoPage.loadStarted");
for (const p of parts) {
  const middle = Math.floor((p.first_retrace + p.last_retrace) / 2);
  if (p.part === "E") {
    // 10 s of part E from its middle on.
    await waitFor(page, `demoPage.pictures.length && demoPage.pictures[demoPage.pictures.length - 1] >= ${middle}`, 400);
    const from = await page.evaluate("demoPage.pictures.length");
    const firstRetrace = await retrace();
    const cpuBefore = browserCpuSeconds(), wallBefore = Date.now();
    await new Promise((r) => setTimeout(r, 10000));
    const cpu = browserCpuSeconds() - cpuBefore, wall = (Date.now() - wallBefore) / 1000;
    const shown = await page.evaluate(`demoPage.pictures.slice(${from})`);
    figures.partE = {
      retracesElapsed: shown[shown.length - 1] - firstRetrace,
      picturesShown: shown.length,
      skippedRetraces: shown.reduce((n, r, i) => n + (i > 0 ? r - shown[i - 1] - 1 : 0), 0),
      cpuShareOfOneCore: cpu / wall,
    };
    console.log(JSON.stringify(figures));
  }
  await waitFor(page, `demoPage.pictures.length && demoPage.pictures[demoPage.pictures.length - 1] >= ${middle}`, 400);
  const shot = await page.send("Page.captureScreenshot", { format: "png" });
  writeFileSync(join(outDir, `part_${p.part}.png`), Buffer.from(shot.data, "base64"));
  figures[`screenshot_${p.part}_retrace`] = await retrace();
}
console.log(JSON.stringify(figures));
// In the end part: ESC through the DevTools input, on the focused canvas, held a moment.
const key = { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27, nativeVirtualKeyCode: 27 };
await page.send("Input.dispatchKeyEvent", { type: "keyDown", ...key });
await new Promise((r) => setTimeout(r, 200));
await page.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
await waitFor(page, 'document.title === "demo: done"', 30);
figures.endedBy = "ESC";
figures.result = await page.evaluate("window.demoResult");
console.log(JSON.stringify(figures, null, 1));
await browser.close();
server.close();
