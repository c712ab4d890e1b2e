// SPDX-License-Identifier: MIT
// The native program headless, as the web tests hold the page against it: the dialogue answered
// with `input`, ESC held from retrace `holdEscFrom`, started at `startAt` (a part or a retrace)
// if given. Returns its trace lines and, for the retraces of `dumpAt`, its pictures as
// `readPicture` reads the PNG dumps ({ retrace: value }).
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export function readTrace(path) {
  return readFileSync(path, "utf8").split("\n").filter((l) => l).map((l) => JSON.parse(l));
}

export function runNative(demo, { input, holdEscFrom, startAt = null, dumpAt = [], readPicture = null }) {
  const dir = mkdtempSync(join(tmpdir(), "demo-native-"));
  try {
    const tracePath = join(dir, "trace.jsonl"), frames = join(dir, "frames");
    const args = ["--headless", "--hold-esc-from", String(holdEscFrom), "--trace", tracePath];
    if (startAt !== null) args.push("--start-at", String(startAt));
    if (dumpAt.length) args.push("--dump-frames", frames, "--dump-at", dumpAt.join(","));
    execFileSync(demo, args, { input, stdio: ["pipe", "ignore", "inherit"] });
    const pictures = {};
    if (dumpAt.length) {
      for (const name of readdirSync(frames)) pictures[Number(name.slice(0, 6))] = readPicture(join(frames, name));
    }
    return { trace: readTrace(tracePath), pictures };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
