// SPDX-License-Identifier: MIT
// The web build against the native one. The test mode of the page (and the same module in
// node) runs silent with ESC held from retrace 20000; its trace must equal the native headless
// trace line for line, and its picture hashes at 20 retraces spread over every part must equal
// the hashes of the native run's PNG dumps (the 8-bit indices row by row, then the 768 six-bit
// DAC values, SHA-256). Then both run with music up to retrace 2000: the traces must be equal
// too (part A ends when the song reaches order 2, at the same retrace). In Chromium, the page's
// own handling of its address: a start at part E (the word start-at=E, and the address #E) and
// at a retrace (#R) gives the pictures of the native --start-at run at five retraces; words the
// program does not know or cannot read (a malformed % escape among them) end the page with one
// line and exit code 2; the test mode without answers is the end of input at once, as natively
// (no prompt() box), and still ends.
//
//   node tests/web/web_test.mjs NATIVE_DEMO WEB_BUILD_DIR [node|chromium|both]
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { Browser, serve, waitFor } from "./browser.mjs";
import { runNative } from "./native.mjs";
import { pictureHashOfPng } from "./png.mjs";

const [nativeDemo, webDir, where = "both"] = process.argv.slice(2).map((a, i) => (i < 2 ? resolve(a) : a));
const HOLD_ESC_FROM = 20000;
const MUSIC_HOLD_ESC_FROM = 2000;

// 20 retraces over every part of the native trace: a third and two thirds into each part, and
// halfway into the four longest.
function chooseRetraces(trace) {
  const parts = trace.filter((l) => l.part);
  const chosen = [];
  for (const p of parts) {
    const span = p.last_retrace - p.first_retrace;
    chosen.push(p.first_retrace + Math.floor(span / 3), p.first_retrace + Math.floor((2 * span) / 3));
  }
  const longest = [...parts].sort((a, b) => (b.last_retrace - b.first_retrace) - (a.last_retrace - a.first_retrace));
  for (const p of longest.slice(0, 20 - chosen.length)) {
    chosen.push(p.first_retrace + Math.floor((p.last_retrace - p.first_retrace) / 2));
  }
  return [...new Set(chosen)].sort((a, b) => a - b);
}

function nativeRun() {
  const { trace } = runNative(nativeDemo, { input: "n\n", holdEscFrom: HOLD_ESC_FROM });
  const retraces = chooseRetraces(trace);
  const { pictures } = runNative(nativeDemo,
    { input: "n\n", holdEscFrom: HOLD_ESC_FROM, dumpAt: retraces, readPicture: pictureHashOfPng });
  return { trace, retraces, hashes: pictures };
}

// The native headless run with music: its trace.
function nativeMusicRun() {
  const { trace } = runNative(nativeDemo, { input: "y\n2\n5\n1\n", holdEscFrom: MUSIC_HOLD_ESC_FROM });
  return { trace, retraces: [], hashes: {} };
}

function silentWords(retraces) {
  return ["headless", "answers=n", `hold-esc-from=${HOLD_ESC_FROM}`, `hash-at=${retraces.join(",")}`];
}
const MUSIC_WORDS = ["headless", "answers=y,2,5,1", `hold-esc-from=${MUSIC_HOLD_ESC_FROM}`];

async function nodeRun(words) {
  const createDemo = createRequire(import.meta.url)(join(webDir, "demo.js"));
  return new Promise((resolveRun) => {
    createDemo({
      arguments: words,
      wasmBinary: readFileSync(join(webDir, "demo.wasm")),
      print: () => {},
      printErr: () => {},
      // The module's exit must not end this process.
      quit: (status, toThrow) => { throw toThrow; },
      demoPage: {
        runEnded(exitCode, traceText, hashText) {
          const trace = traceText.split("\n").filter((l) => l).map((l) => JSON.parse(l));
          const hashes = {};
          for (const line of hashText.split("\n")) {
            const [r, hex] = line.split(" ");
            if (hex) hashes[r] = hex;
          }
          resolveRun({ exitCode, trace, hashes });
        },
      },
    });
  });
}

// The page at `address` (after index.html) until its run has ended: its window.demoResult, and
// whether a JavaScript dialogue (prompt()) opened meanwhile.
async function pageRun(browser, url, address) {
  const page = await browser.open("about:blank");
  let dialogue = false;
  browser.listeners.push((m) => {
    if (m.method === "Page.javascriptDialogOpening") {
      dialogue = true;
      page.send("Page.handleJavaScriptDialog", { accept: false }).catch(() => {});
    }
  });
  await page.send("Page.navigate", { url: url + "index.html" + address });
  await waitFor(page, 'document.title === "demo: done"', 600);
  const result = await page.evaluate("window.demoResult");
  await page.send("Page.close").catch(() => {});
  return { ...result, dialogue };
}

async function chromiumRun(words) {
  const server = await serve(webDir);
  const browser = await Browser.launch();
  try {
    return await pageRun(browser, server.url, "?" + words.join("&"));
  } finally {
    await browser.close();
    server.close();
  }
}

// Starts at part E and at a retrace of part D: the native --start-at runs' pictures at five
// retraces each, against the page's with the word start-at=E, the address #E and #R.
function nativeStarts(trace) {
  const e = trace.find((l) => l.part === "E"), d = trace.find((l) => l.part === "D");
  const eRetraces = [e.first_retrace, e.first_retrace + 1, e.first_retrace + 70, e.first_retrace + 300, e.first_retrace + 599];
  const r = Math.floor((d.first_retrace + d.last_retrace) / 2);
  const rRetraces = [r, r + 1, r + 2, r + 150, r + 400];
  const run = (startAt, retraces) => {
    const holdEscFrom = retraces[retraces.length - 1] + 1;
    const { trace: t, pictures } = runNative(nativeDemo,
      { input: "n\n", holdEscFrom, startAt, dumpAt: retraces, readPicture: pictureHashOfPng });
    return { trace: t, retraces, hashes: pictures, holdEscFrom };
  };
  return { e: run("E", eRetraces), r: { ...run(r, rRetraces), at: r } };
}

// What the page does with its address, in one browser: starts at a part or a retrace, refused
// words, and the test mode without answers.
async function chromiumAddresses(starts) {
  const server = await serve(webDir);
  const browser = await Browser.launch();
  let ok = true;
  const check = (label, good, detail) => {
    console.log(`chromium, ${label}: ${good ? "ok" : "FAILED"}${detail ? " (" + detail + ")" : ""}`);
    ok = ok && good;
  };
  try {
    const { e, r } = starts;
    const test = (s) => `?headless&answers=n&hold-esc-from=${s.holdEscFrom}&hash-at=${s.retraces.join(",")}`;
    for (const [label, address, native] of [
      ["start-at=E", test(e) + "&start-at=E", e],
      ["address #E", test(e) + "#E", e],
      [`address #${r.at}`, test(r) + "#" + r.at, r],
    ]) {
      const started = Date.now();
      const web = await pageRun(browser, server.url, address);
      ok = compare(`chromium, ${label} (${((Date.now() - started) / 1000).toFixed(1)} s)`, native, web) && ok;
    }
    // Refused words: one line, exit code 2, no run (no trace line).
    for (const address of ["?x=100%", "?headless&hold-esc-from=100%25", "?headless=0", "?headless&headless",
      "?headless&start-at=I", "?headless&hold-esc-from", "?headless&trace=t.jsonl", "?headless&answers=n#Z"]) {
      const web = await pageRun(browser, server.url, address);
      const oneLine = typeof web.error === "string" && web.error.startsWith("demo: ") && !web.error.includes("\n");
      check(`refuses ${address}`, web.exitCode === 2 && oneLine && web.trace.length === 0, web.error);
    }
    // A malformed escape in a word the program reads: the word as written, a plain answer.
    const escaped = await pageRun(browser, server.url, "?headless&answers=n,100%&hold-esc-from=200");
    check("reads ?answers=n,100%", escaped.exitCode === 0 && escaped.trace.length > 0 && !escaped.dialogue,
      `exit ${escaped.exitCode}, ${escaped.trace.length} trace lines`);
    // No answers: the end of input at once, as natively, and no prompt() box.
    const nativeEnd = runNative(nativeDemo, { input: "", holdEscFrom: 200 }).trace;
    const noAnswers = await pageRun(browser, server.url, "?headless&hold-esc-from=200");
    check("?headless&hold-esc-from=200 (no answers: end of input)",
      !noAnswers.dialogue && noAnswers.exitCode === 0 && JSON.stringify(noAnswers.trace) === JSON.stringify(nativeEnd),
      `exit ${noAnswers.exitCode}, trace ${JSON.stringify(noAnswers.trace)}, native ${JSON.stringify(nativeEnd)}`);
  } finally {
    await browser.close();
    server.close();
  }
  return ok;
}

function compare(label, native, web) {
  const failures = [];
  const a = native.trace.map((l) => JSON.stringify(l)), b = web.trace.map((l) => JSON.stringify(l));
  if (a.join("\n") !== b.join("\n")) failures.push(`trace differs:\n native ${a.join("\n        ")}\n web    ${b.join("\n        ")}`);
  if (web.exitCode !== 0) failures.push(`exit code ${web.exitCode}`);
  for (const r of native.retraces) {
    if (native.hashes[r] !== web.hashes[r]) failures.push(`picture ${r}: native ${native.hashes[r]}, web ${web.hashes[r]}`);
  }
  const pictures = native.retraces.length ? `, ${native.retraces.length} pictures: ${native.retraces.join(",")}` : "";
  console.log(`${label}: ${failures.length ? "FAILED" : "ok"} (${b.length} trace lines${pictures})`);
  for (const f of failures) console.log("  " + f);
  return failures.length === 0;
}

const native = nativeRun();
const nativeMusic = nativeMusicRun();
let ok = Object.keys(native.hashes).length === native.retraces.length;
if (!ok) console.log("the native run did not dump every chosen retrace");
for (const [label, run] of [["node", nodeRun], ["chromium", chromiumRun]]) {
  if (where !== "both" && where !== label) continue;
  let started = Date.now();
  const web = await run(silentWords(native.retraces));
  ok = compare(`${label}, silent (${((Date.now() - started) / 1000).toFixed(1)} s)`, native, web) && ok;
  started = Date.now();
  const withMusic = await run(MUSIC_WORDS);
  ok = compare(`${label}, with music (${((Date.now() - started) / 1000).toFixed(1)} s)`, nativeMusic, withMusic) && ok;
}
if (where === "both" || where === "chromium") ok = (await chromiumAddresses(nativeStarts(native.trace))) && ok;
process.exit(ok ? 0 : 1);
