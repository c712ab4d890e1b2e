// SPDX-License-Identifier: MIT
// The module's layout export, as the page calls it: the same answers as the window's layout
// (tests/platform/window_layout_test.cpp) for a few outputs, the CRT look's brightness for every
// row of the area, and an error for an unknown scaling.
//
//   node tests/web/layout_test.mjs WEB_BUILD_DIR
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

const webDir = resolve(process.argv[2]);
const createDemo = createRequire(import.meta.url)(join(webDir, "demo.js"));
const module = await createDemo({
  noInitialRun: true,
  wasmBinary: readFileSync(join(webDir, "demo.wasm")),
  print: () => {},
  printErr: () => {},
});
const layout = (w, h, sw, sh, scaling, crt) => JSON.parse(module.ccall("demo_picture_layout", "string",
  ["number", "number", "number", "number", "string", "number"], [w, h, sw, sh, scaling, crt ? 1 : 0]));

const cases = [
  [[1920, 1080, 320, 200, "sharp", false],
   { x: 240, y: 0, width: 1440, height: 1080, prescaleX: 5, prescaleY: 6, linear: true, integerScale: 5, crtRows: [], crtTooLow: false }],
  [[1920, 1080, 320, 200, "integer", false], { x: 293, y: 40, width: 1333, height: 1000, linear: false }],
  [[390, 844, 320, 400, "integer", false], { x: 0, y: 276, width: 390, height: 292, prescaleX: 2, prescaleY: 1, integerScale: 0 }],
  [[1280, 800, 320, 200, "nearest", false], { x: 107, y: 0, width: 1066, height: 800, linear: false }],
  [[3840, 2160, 320, 400, "sharp", true], { prescaleY: 6, crtTooLow: false, crtRowCount: 2160 }],
  [[1600, 1200, 320, 200, "sharp", true], { crtFirstRows: [201, 201, 86, 201, 201, 86] }],
  [[960, 720, 320, 400, "sharp", true], { crtRows: [], crtTooLow: true }],
  [[960, 720, 320, 200, "bilinear", false], { error: "the scaling is sharp, integer or nearest" }],
];
let ok = true;
for (const [args, want] of cases) {
  const got = layout(...args);
  if (got.crtRows) {
    got.crtRowCount = got.crtRows.length;
    got.crtFirstRows = got.crtRows.slice(0, 6);
  }
  for (const [key, value] of Object.entries(want)) {
    if (JSON.stringify(got[key]) !== JSON.stringify(value)) {
      console.log(`${args.join(" ")}: ${key} is ${JSON.stringify(got[key])}, not ${JSON.stringify(value)}`);
      ok = false;
    }
  }
}
console.log(`layout export: ${ok ? "ok" : "FAILED"} (${cases.length} cases)`);
process.exit(ok ? 0 : 1);
