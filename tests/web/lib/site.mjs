// The site a run tests: a copy of the built game site, or the stub site made from tests/web/stub,
// turned into the web app by tools/web/make_site.py. A copy, because the update check changes it.
import { execFileSync } from 'node:child_process';
import { cp, mkdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const STUB = path.join(ROOT, 'tests/web/stub');
const MAKE_SITE = path.join(ROOT, 'tools/web/make_site.py');

// The smallest useful module: exports add(a, b) -> a + b, so the stub proves it was compiled.
const STUB_WASM = Uint8Array.from([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version
  0x01, 0x07, 0x01, 0x60, 0x02, 0x7f, 0x7f, 0x01, 0x7f, // type: (i32, i32) -> i32
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x07, 0x07, 0x01, 0x03, 0x61, 0x64, 0x64, 0x00, 0x00, // export "add"
  0x0a, 0x09, 0x01, 0x07, 0x00, 0x20, 0x00, 0x20, 0x01, 0x6a, 0x0b, // local.get 0 1, i32.add
]);

// Runs make_site.py on the folder and returns the build version it wrote.
export function makeSite(dir) {
  const out = execFileSync('python3', [MAKE_SITE, dir], { encoding: 'utf8' });
  const m = out.match(/build ([0-9a-f]{16})/);
  if (!m) throw new Error(`make_site.py printed no version:\n${out}`);
  return m[1];
}

// The stub's data file names its build, which the stub shows: the update check changes it.
export async function writeStubBuild(dir, label) {
  await writeFile(path.join(dir, 'quenlode.data'), label + '\n');
}

export async function prepareSite({ stub, siteDir, outDir }) {
  const dir = path.join(outDir, 'site');
  await rm(dir, { recursive: true, force: true });
  await mkdir(dir, { recursive: true });
  if (stub) {
    await cp(STUB, dir, { recursive: true });
    await writeFile(path.join(dir, 'quenlode.wasm'), STUB_WASM);
    await writeStubBuild(dir, 'stub build 1');
  } else {
    await cp(siteDir, dir, { recursive: true });
  }
  return { dir, version: makeSite(dir) };
}
