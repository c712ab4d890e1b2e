// SPDX-License-Identifier: MIT
// Reads the PNG files the tests meet: 8 bits a sample, not interlaced, indexed (the native
// dumps), RGB or RGBA (the browser's screenshots).
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

// { width, height, colourType, channels, samples (the rows unfiltered, channels bytes a pixel),
//   palette (the PLTE bytes, or null) }.
export function readPng(fileOrBuffer) {
  const png = typeof fileOrBuffer === "string" ? readFileSync(fileOrBuffer) : fileOrBuffer;
  let offset = 8, width = 0, height = 0, colourType = 0, palette = null;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString("latin1", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0 || !(colourType in CHANNELS)) {
        throw new Error("PNG: only 8-bit samples, not interlaced");
      }
    } else if (type === "PLTE") palette = body;
    else if (type === "IDAT") data.push(body);
    offset += 12 + length;
  }
  const channels = CHANNELS[colourType];
  const stride = width * channels;
  const raw = inflateSync(Buffer.concat(data));
  const samples = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const v = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? samples[y * stride + i - channels] : 0;
      const b = y > 0 ? samples[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? samples[(y - 1) * stride + i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, pa = Math.abs(e - a), pb = Math.abs(e - b), pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      samples[y * stride + i] = (v + p) & 255;
    }
  }
  return { width, height, colourType, channels, samples, palette };
}

// The red, green and blue of pixel (x, y).
export function rgbAt(image, x, y) {
  const at = (y * image.width + x) * image.channels;
  if (image.colourType === 3) {
    const entry = 3 * image.samples[at];
    return [image.palette[entry], image.palette[entry + 1], image.palette[entry + 2]];
  }
  if (image.channels < 3) return [image.samples[at], image.samples[at], image.samples[at]];
  return [image.samples[at], image.samples[at + 1], image.samples[at + 2]];
}

// The page's picture hash of a native dump: the indices of an 8-bit indexed PNG row by row, then
// its six-bit DAC (the dumps write palette entry (v << 2) | (v >> 4), so v = entry >> 2), SHA-256.
export function pictureHashOfPng(file) {
  const png = readPng(file);
  if (png.colourType !== 3) throw new Error(`${file}: not 8-bit indexed`);
  const dac = Buffer.alloc(768);
  for (let i = 0; i < 768; ++i) dac[i] = png.palette && i < png.palette.length ? png.palette[i] >> 2 : 0;
  return createHash("sha256").update(png.samples).update(dac).digest("hex");
}
