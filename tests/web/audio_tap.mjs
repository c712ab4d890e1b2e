// The page's sound against the native build's: in headless Chromium the page plays with music
// ("with sound"); a tap on the audio processor that SDL feeds keeps every output buffer. The first
// 20 s from the first sound on, as 16-bit samples (the page plays the mix's 16-bit samples as
// x / 32768), must equal the native headless run's WAV from its first sound on. Then the page's
// close button ends the demo and the trace says where part A ended.
//
//   node tests/web/audio_tap.mjs NATIVE_DEMO WEB_BUILD_DIR
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { Browser, serve, waitFor } from "./browser.mjs";

const [nativeDemo, webDir] = process.argv.slice(2).map((a) => resolve(a));
const RATE = 44100, SECONDS = 20;

// The native run's samples (interleaved 16-bit stereo) from the first non-zero one on.
const dir = mkdtempSync(join(tmpdir(), "demo-audio-"));
execFileSync(nativeDemo, ["--headless", "--hold-esc-from", "2000", "--wav", join(dir, "m.wav"), "--trace", join(dir, "t.jsonl")],
  { input: "y\n2\n5\n1\n", stdio: ["pipe", "ignore", "inherit"] });
const wav = readFileSync(join(dir, "m.wav"));
const nativeTrace = readFileSync(join(dir, "t.jsonl"), "utf8").split("\n").filter((l) => l).map((l) => JSON.parse(l));
rmSync(dir, { recursive: true, force: true });
const samples = new Int16Array(wav.buffer, wav.byteOffset + 44, (wav.length - 44) / 2);
let onset = 0;
while (onset < samples.length && samples[onset] === 0) ++onset;
onset -= onset % 2;
const nativeSegment = Buffer.from(samples.buffer, samples.byteOffset + 2 * onset, 4 * RATE * SECONDS);
const nativeHash = createHash("sha256").update(nativeSegment).digest("hex");

const TAP = `(() => {
  window.tapped = [];
  const create = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    let handler = null;
    Object.defineProperty(node, "onaudioprocess", {
      get: () => handler,
      set: (h) => {
        handler = h;
        node.addEventListener("audioprocess", (e) => {
          h(e);
          const b = e.outputBuffer, l = b.getChannelData(0), r = b.getChannelData(1);
          const out = new Int16Array(2 * l.length);
          for (let i = 0; i < l.length; ++i) { out[2 * i] = Math.round(l[i] * 32768); out[2 * i + 1] = Math.round(r[i] * 32768); }
          window.tapped.push(out);
        });
      },
    });
    return node;
  };
})();`;

const server = await serve(webDir);
const browser = await Browser.launch();
const page = await browser.open("about:blank");
await page.send("Emulation.setFocusEmulationEnabled", { enabled: true });
await page.send("Page.addScriptToEvaluateOnNewDocument", { source: TAP });
await page.send("Page.navigate", { url: server.url + "index.html" });
await waitFor(page, "window.demoPage !== undefined && document.getElementById('with-sound') !== null", 30);
await page.evaluate("document.getElementById('with-sound').click()");
const tappedFrames = "window.tapped.reduce((n, b) => n + b.length / 2, 0)";
await waitFor(page, `${tappedFrames} > ${RATE * (SECONDS + 15)}`, 120);
const web = await page.evaluate(`(async () => {
  const all = new Int16Array(window.tapped.reduce((n, b) => n + b.length, 0));
  let at = 0;
  for (const b of window.tapped) { all.set(b, at); at += b.length; }
  let onset = 0;
  while (onset < all.length && all[onset] === 0) ++onset;
  onset -= onset % 2;
  const part = all.slice(onset, onset + 2 * ${RATE * SECONDS});
  const digest = await crypto.subtle.digest("SHA-256", part.buffer);
  const bytes = Uint8Array.from(atob("${nativeSegment.toString("base64")}"), (c) => c.charCodeAt(0));
  const native = new Int16Array(bytes.buffer);
  let differing = 0, first = -1, largest = 0;
  for (let i = 0; i < native.length; ++i) {
    const d = Math.abs(native[i] - part[i]);
    if (d) { ++differing; if (first < 0) first = i; if (d > largest) largest = d; }
  }
  return { onsetFrames: onset / 2, frames: part.length / 2, differing, firstDifferingSample: first, largest,
           hash: [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("") };
})()`);
await page.evaluate("document.getElementById('close').click()");
await waitFor(page, 'document.title === "demo: done"', 60);
const result = await page.evaluate("window.demoResult");
await browser.close();
server.close();
const a = (t) => t.find((l) => l.part === "A");
console.log(JSON.stringify({ nativeHash, webHash: web.hash, equal: nativeHash === web.hash, web,
  nativePartA: a(nativeTrace), webPartA: a(result.trace), webTrace: result.trace }, null, 1));
process.exit(nativeHash === web.hash ? 0 : 1);
