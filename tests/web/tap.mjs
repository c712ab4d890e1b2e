// SPDX-License-Identifier: MIT
// A tap on the page's sound, for the tests in headless Chromium: run in the page before its own
// script (Page.addScriptToEvaluateOnNewDocument), it wraps the audio processor that SDL feeds
// and keeps every output buffer as Web Audio got it, in window.tapped: interleaved float stereo,
// with `silent` (all zeros) and `at` (performance.now() when it was filled).
export const TAP = `(() => {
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
          const out = new Float32Array(2 * l.length);
          let silent = true;
          for (let i = 0; i < l.length; ++i) {
            out[2 * i] = l[i]; out[2 * i + 1] = r[i];
            if (l[i] !== 0 || r[i] !== 0) silent = false;
          }
          out.silent = silent;
          out.at = performance.now();
          window.tapped.push(out);
        });
      },
    });
    return node;
  };
})();`;

// The frames tapped so far (an expression for the page).
export const TAPPED_FRAMES = "window.tapped.reduce((n, b) => n + b.length / 2, 0)";

// The tapped buffers from `from` on, brought to node: [{ at, silent, samples: Float32Array }].
export async function takeTapped(page, from = 0) {
  const list = await page.evaluate(`window.tapped.slice(${from}).map((b) => ({ at: b.at, silent: b.silent,
    data: btoa(String.fromCharCode.apply(null, new Uint8Array(b.buffer))) }))`);
  return list.map(({ at, silent, data }) => {
    // A copy of its own: a small Buffer may lie at any offset of a shared pool.
    const bytes = Uint8Array.from(Buffer.from(data, "base64"));
    return { at, silent, samples: new Float32Array(bytes.buffer) };
  });
}
