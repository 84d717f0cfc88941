// Debian's chromium as a phone: headless, a 390 x 844 portrait screen at three device pixels a
// CSS pixel, touch and the mobile viewport, each run in a fresh profile so no earlier service
// worker or cache is left.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

export const PHONE = {
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36',
};

export async function launchPhone() {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'quenlode-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true, // puppeteer's "true" is the new headless mode (--headless=new)
    userDataDir: profile,
    args: [
      '--headless=new',
      '--no-sandbox',
      '--no-first-run',
      // No renderer started ahead of need, so the renderers counted for memory are the tab's.
      '--disable-features=SpareRendererForSitePerProcess',
    ],
  });
  const [page] = await browser.pages();
  await page.emulate(PHONE);
  const close = async () => {
    await browser.close().catch(() => {});
    await rm(profile, { recursive: true, force: true });
  };
  return { browser, page, close };
}

// Waits for the game's ready promise; a rejection or the time running out fails with the reason.
export async function waitReady(page, timeoutMs = 60000) {
  // A boolean: a predicate that returned the promise itself would be awaited, not tested.
  await page.waitForFunction(() => Boolean(window.Quenlode && window.Quenlode.ready), { timeout: timeoutMs });
  await page.evaluate((ms) => Promise.race([
    window.Quenlode.ready,
    new Promise((_, reject) => setTimeout(() => reject(new Error(`not ready after ${ms} ms`)), ms)),
  ]), timeoutMs);
}
