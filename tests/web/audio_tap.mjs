// SPDX-License-Identifier: MIT
// The page's sound against the reference render of the module: in headless Chromium the page
// plays with music ("with sound"); a tap on the audio processor that SDL feeds keeps every output
// buffer as Web Audio got it (floats). The first 20 s from the first sound on must equal the
// native reference render (build/tools/render_module) sample for sample. Then the page's close
// button ends the demo, and part A's line of the page's trace is printed beside the native
// headless run's with music. Eight seconds in, the page's pause holds the demo for 2.5 s: no
// picture may come meanwhile and no sound be played (the tap gets silence only), and the run
// must go on with the retrace it held at (its picture the first after the pause; a retrace the
// page was late for just before may have none) and from the same sample (the comparison
// with the reference, the silence of the pause left out, proves it).
//
//   node tests/web/audio_tap.mjs NATIVE_DEMO WEB_BUILD_DIR
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { Browser, serve, waitFor } from "./browser.mjs";
import { runNative } from "./native.mjs";
import { TAP, TAPPED_FRAMES as tappedFrames } from "./tap.mjs";

const [nativeDemo, webDir] = process.argv.slice(2).map((a) => resolve(a));
const RATE = 44100, SECONDS = 20;
const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");

// The reference (interleaved float stereo) and the native headless run's trace with music.
const dir = mkdtempSync(join(tmpdir(), "demo-audio-"));
execFileSync(join(dirname(nativeDemo), "tools", "render_module"),
  [join(root, "assets", "module.s3m"), String(SECONDS + 1), join(dir, "reference.f32")]);
const raw = readFileSync(join(dir, "reference.f32"));
rmSync(dir, { recursive: true, force: true });
const nativeTrace = runNative(nativeDemo, { input: "y\n2\n5\n1\n", holdEscFrom: 2000 }).trace;

const server = await serve(webDir);
const browser = await Browser.launch();
const page = await browser.open("about:blank");
await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
await page.send("Page.addScriptToEvaluateOnNewDocument", { source: TAP });
await page.send("Page.navigate", { url: server.url + "index.html" });
await waitFor(page, "window.demoPage !== undefined && document.getElementById('with-sound') !== null", 30);
await page.evaluate("document.getElementById('with-sound').click()");
// The pause: 8 s into the sound, held 2.5 s.
const PAUSE_AFTER_FRAMES = 8 * RATE, PAUSE_MS = 2500, SETTLE_MS = 100;
await waitFor(page, `${tappedFrames} > ${PAUSE_AFTER_FRAMES}`, 120);
// The time is taken before the click, in the same task: a buffer the page makes between the
// two can only be later.
const pausedAt = await page.evaluate("(() => { const t = performance.now(); document.getElementById('pause').click(); return t; })()");
await new Promise((r) => setTimeout(r, SETTLE_MS));
const picturesBefore = await page.evaluate("demoPage.pictures.length");
await new Promise((r) => setTimeout(r, PAUSE_MS - SETTLE_MS));
const picturesDuring = (await page.evaluate("demoPage.pictures.length")) - picturesBefore;
const lastBefore = await page.evaluate("demoPage.pictures[demoPage.pictures.length - 1]");
const resumedAt = await page.evaluate("performance.now()");
await page.evaluate("document.getElementById('pause').click()");
await waitFor(page, "demoPage.holds.length === 1", 10);
const hold = await page.evaluate("demoPage.holds[0]");
const firstAfter = await page.evaluate(`demoPage.pictures[demoPage.pictures.lastIndexOf(${lastBefore}) + 1]`);
const during = (silent) => page.evaluate(
  `window.tapped.filter((b) => b.at > ${pausedAt + SETTLE_MS} && b.at < ${resumedAt} && b.silent === ${silent}).length`);
const pause = {
  heldAtRetrace: hold.from, heldMs: Math.round(hold.heldMs), lastPictureBefore: lastBefore,
  firstPictureAfter: firstAfter, picturesDuring, soundBuffersDuring: await during(false),
  silentBuffersDuring: await during(true),
};
const paused = pause.picturesDuring === 0 && pause.soundBuffersDuring === 0 && pause.silentBuffersDuring > 0 &&
  pause.heldMs >= 2000 && pause.heldAtRetrace > lastBefore && firstAfter === pause.heldAtRetrace;
await waitFor(page, `${tappedFrames} > ${RATE * (SECONDS + 8)}`, 120);
const web = await page.evaluate(`(() => {
  // The silence the pause made is left out: the whole buffers of zeros from the pause on until
  // the first sound after it went on (however late a busy machine plays it).
  const resumed = window.tapped.findIndex((b) => !b.silent && b.at > ${resumedAt});
  const kept = window.tapped.filter((b, i) => !(b.silent && b.at > ${pausedAt} && (resumed < 0 || i < resumed)));
  const all = new Float32Array(kept.reduce((n, b) => n + b.length, 0));
  let at = 0;
  for (const b of kept) { all.set(b, at); at += b.length; }
  const onset = (s) => { let i = 0; while (i < s.length && s[i] === 0) ++i; return i - i % 2; };
  const from = onset(all);
  const part = all.subarray(from, from + 2 * ${RATE * SECONDS});
  const bytes = Uint8Array.from(atob("${raw.toString("base64")}"), (c) => c.charCodeAt(0));
  const reference = new Float32Array(bytes.buffer);
  const referenceFrom = onset(reference);
  let differing = 0, first = -1, largest = 0;
  for (let i = 0; i < part.length; ++i) {
    const d = Math.abs(reference[referenceFrom + i] - part[i]);
    if (d !== 0) { ++differing; if (first < 0) first = i; if (d > largest) largest = d; }
  }
  return { tappedFrames: all.length / 2, pageSilenceFrames: from / 2, referenceSilenceFrames: referenceFrom / 2,
           comparedFrames: part.length / 2, differingSamples: differing, firstDifferingSample: first, largestDifference: largest };
})()`);
await page.evaluate("document.getElementById('close').click()");
await waitFor(page, 'document.title === "demo: done"', 60);
const result = await page.evaluate("window.demoResult");
const soundOpenedAt = await page.evaluate("demoPage.soundOpenedAt");
await browser.close();
server.close();
const a = (t) => t.find((l) => l.part === "A");
const equal = web.comparedFrames === RATE * SECONDS && web.differingSamples === 0;
console.log(JSON.stringify({ paused, pause }));
// Natively the sound opens at machine time 0 (the dialogue takes no time headless); in the page
// the song's order 2, and so part A's end, comes as long after the sound opened.
console.log(JSON.stringify({ equal, web, nativePartA: a(nativeTrace), webPartA: a(result.trace),
  webSoundOpenedAtRetrace: soundOpenedAt,
  webPartAEndsAfterSoundOpened: a(result.trace).last_retrace - soundOpenedAt,
  webExit: result.trace[result.trace.length - 1] }));
process.exit(equal && paused ? 0 : 1);
