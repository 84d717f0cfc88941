// What every browser test run shares: the checks it prints ("ok"/"FAIL" a line), its
// screenshots, the responses of a load, and the frame of a run (the site copy, its server, the
// phone, the page's console; exit 1 on any failure).
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { launchPhone } from './browser.mjs';
import { SiteServer } from './server.mjs';
import { prepareSite } from './site.mjs';

let failures = 0;

export function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok' : 'FAIL'} - ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
  return ok;
}

export async function shot(page, outDir, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log(`     screenshot ${file}`);
}

// Every response of a load, to tell what the service worker answered from what the network did.
export function recordResponses(page) {
  const seen = [];
  const failed = [];
  const onResponse = (r) => seen.push({ url: r.url(), status: r.status(), fromSW: r.fromServiceWorker() });
  const onFailed = (r) => failed.push(`${r.url()} (${r.failure()?.errorText})`);
  page.on('response', onResponse);
  page.on('requestfailed', onFailed);
  return {
    seen,
    failed,
    stop() {
      page.off('response', onResponse);
      page.off('requestfailed', onFailed);
    },
  };
}

// Copies the site (the stub's with `stub`), serves it on `port` (0: any free one), opens the
// phone and runs `body({ page, site, server })`; a throw is one failure. An error in the page's
// console fails the run too (console.txt in outDir keeps it all). Exits 1 on any failure.
export async function runOnPhone({ stub = false, siteDir, outDir, port = 0 }, body) {
  await mkdir(outDir, { recursive: true });
  const started = Date.now();
  const site = await prepareSite({ stub, siteDir, outDir });
  console.log(`site ${site.dir}, build ${site.version}`);
  const server = new SiteServer(site.dir);
  server.port = port;
  await server.start();
  const { page, close } = await launchPhone();
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.message}`));
  try {
    await body({ page, site, server });
  } catch (e) {
    check(false, 'the run went through', e.stack || String(e));
  } finally {
    await close();
    await server.stop();
  }
  const errors = consoleLines.filter((l) => /^(error|pageerror)/.test(l));
  check(errors.length === 0, 'the page logged no errors', errors.join(' | '));
  await writeFile(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  console.log(`${failures ? 'FAILED' : 'passed'} in ${((Date.now() - started) / 1000).toFixed(1)} s; screenshots in ${outDir}`);
  process.exit(failures ? 1 : 0);
}
