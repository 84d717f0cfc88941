// Reading the game's dump (Quenlode.dump(), the scripted driver's format): objects by the
// driver's paths, their texts, the tiles on the board.

// Every object of the dump, depth first, with the names of the objects above it.
export function* walk(objects, above = []) {
  for (const o of objects) {
    yield [above, o];
    yield* walk(o.children || [], [...above, o.name]);
  }
}

function roots(dump) {
  return [...dump.scenes.flatMap((s) => s.objects), ...(dump.persistent || [])];
}

// The object at `path` as the driver finds it: the first object anywhere named as the path's
// first part, then child by child.
export function findObject(dump, path) {
  const [first, ...rest] = path.split('/');
  let found = null;
  for (const [, o] of walk(roots(dump))) {
    if (o.name === first) {
      found = o;
      break;
    }
  }
  for (const part of rest) found = found && (found.children || []).find((c) => c.name === part);
  return found || null;
}

export function findText(dump, path) {
  return findObject(dump, path)?.text;
}

// The tiles on the board (active, under a TileLayer_N), as scripts/plan_win.py reads them.
export function boardTiles(dump) {
  const tiles = [];
  for (const [above, o] of walk(roots(dump))) {
    if (!o.activeInHierarchy || !(o.components || []).includes('TileHandler')) continue;
    if (above.some((n) => n.startsWith('TileLayer_'))) tiles.push(o);
  }
  return tiles;
}
