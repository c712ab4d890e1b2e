// SPDX-License-Identifier: MIT
// The module's layout and samples exports, as the page calls them: the same answers as the
// window's layout (tests/platform/window_layout_test.cpp) for a few outputs, the CRT look's
// brightness for every row of the area, a sample for every column and row of the area, and an
// error for an unknown scaling.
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
// The scalings as the module numbers them (as index.html does); an unknown one is -1.
const SCALINGS = ["sharp", "integer", "nearest"];
const call = (name, [w, h, sw, sh, scaling, crt]) =>
  JSON.parse(module.UTF8ToString(module["_" + name](w, h, sw, sh, SCALINGS.indexOf(scaling), crt ? 1 : 0)));
const layout = (...args) => {
  const got = call("demo_picture_layout", args);
  if (got.error) return got;
  const samples = call("demo_picture_samples", args);
  got.sampleCounts = [samples.columns.length, samples.rows.length];
  // The CRT rows' brightness is the rows' samples' top byte (255 without scan lines).
  got.sampleBrightness = samples.rows.slice(0, 3).map((s) => s >>> 24);
  return got;
};

const cases = [
  [[1920, 1080, 320, 200, "sharp", false],
   { x: 240, y: 0, width: 1440, height: 1080, prescaleX: 5, prescaleY: 6, linear: true, integerScale: 5, crtRows: [], crtTooLow: false,
     sampleCounts: [1440, 1080], sampleBrightness: [255, 255, 255] }],
  [[1920, 1080, 320, 200, "integer", false], { x: 293, y: 40, width: 1333, height: 1000, linear: false }],
  [[390, 844, 320, 400, "integer", false], { x: 0, y: 276, width: 390, height: 292, prescaleX: 2, prescaleY: 1, integerScale: 0 }],
  [[1280, 800, 320, 200, "nearest", false], { x: 107, y: 0, width: 1066, height: 800, linear: false }],
  [[3840, 2160, 320, 400, "sharp", true], { prescaleY: 6, crtTooLow: false, crtRowCount: 2160 }],
  [[1600, 1200, 320, 200, "sharp", true], { crtFirstRows: [201, 201, 86, 201, 201, 86], sampleBrightness: [201, 201, 86] }],
  [[960, 720, 320, 400, "sharp", true], { crtRows: [], crtTooLow: true }],
  [[960, 720, 320, 200, "bilinear", false], { error: "the scaling is 0 (sharp), 1 (integer) or 2 (nearest)" }],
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
