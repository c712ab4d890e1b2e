// SPDX-License-Identifier: MIT
// What the page shows against what the window shows: a screenshot of the page's picture area
// compared pixel for pixel with the area worked out here from the picture at its own size (the
// PNG button's) and the layout's samples (demo_picture_samples), the way the window's scaling
// makes it: each area column's sample across the source row, mixed with the next row's by the
// row's share, (a (256 - s) + b s + 128) / 256, then times the row's brightness / 255.
import { readPng, rgbAt } from "./png.mjs";

const CONTROLS_FADE_MS = 500;  // the controls' fade (0.3 s) and a frame
const mix = (a, b, share) => a.map((v, i) => (v * (256 - share) + b[i] * share + 128) >> 8);

// The area from a picture ({ width, height, ... } as readPng gives) and the samples; a function
// of (x, y) giving [r, g, b].
export function expectedArea(picture, samples) {
  return (x, y) => {
    const column = samples.columns[x], row = samples.rows[y];
    const sx = column & 0xffff, cs = (column >>> 16) & 0xff;
    const sy = row & 0xffff, rs = (row >>> 16) & 0xff, brightness = row >>> 24;
    const across = (yy) => (cs ? mix(rgbAt(picture, sx, yy), rgbAt(picture, sx + 1, yy), cs) : rgbAt(picture, sx, yy));
    const p = rs ? mix(across(sy), across(sy + 1), rs) : across(sy);
    return p.map((v) => Math.floor((v * brightness + 127) / 255));
  };
}

// The page (held, so that the picture stays) against the expected area, with the controls
// hidden for the screenshot: { area: "WxH at x,y", differing (pixels), first (the first one:
// [x, y, shown, expected]) }.
export async function compareShownPicture(page) {
  const controls = "document.getElementById('controls').classList";
  const wasHidden = await page.evaluate(`${controls}.contains('hidden')`);
  await page.evaluate(`${controls}.add('hidden')`);
  await new Promise((resolve) => setTimeout(resolve, CONTROLS_FADE_MS));
  const shot = readPng(Buffer.from((await page.send("Page.captureScreenshot", { format: "png" })).data, "base64"));
  if (!wasHidden) await page.evaluate(`${controls}.remove('hidden')`);
  const picture = readPng(Buffer.from((await page.evaluate("demoPage.pictureAsPng()")).split(",")[1], "base64"));
  const samples = JSON.parse(await page.evaluate("JSON.stringify(demoPage.pictureSamples())"));
  const corner = JSON.parse(await page.evaluate(`JSON.stringify((() => {
    const r = document.getElementById("canvas").getBoundingClientRect(), d = devicePixelRatio;
    return [Math.round(r.x * d), Math.round(r.y * d)]; })())`));
  const expected = expectedArea(picture, samples);
  let differing = 0, first = null;
  for (let y = 0; y < samples.rows.length; ++y) {
    for (let x = 0; x < samples.columns.length; ++x) {
      const want = expected(x, y), got = rgbAt(shot, corner[0] + x, corner[1] + y);
      if (got[0] === want[0] && got[1] === want[1] && got[2] === want[2]) continue;
      ++differing;
      first ??= [x, y, got, want];
    }
  }
  return { area: `${samples.columns.length}x${samples.rows.length} at ${corner}`,
    picture: `${picture.width}x${picture.height}`, differing, first };
}
