// The media queries of the written page, in the sheets, the one-column
// sheet's media, the script's matchMedia calls and the pieces of queries
// its strings hold: none in the range syntax
// (width < 40em), which browsers before Chromium 104, Firefox 63 and
// Safari 16.4 do not read, so that they would keep the form's layout in a
// narrow window.
//   node web_page_media_test.js build/dremolan.html
'use strict';

const assert = require('assert');
const fs = require('fs');

const page = fs.readFileSync(process.argv[2], 'utf8');
const found = (pattern, where) => Array.from(page.matchAll(pattern), m => ({where, query: m[1]}));
const queries = [
  ...found(/@media([^{]*)\{/g, '@media'),
  ...found(/\smedia="([^"]*)"/g, 'media attribute'),
  ...found(/matchMedia\(\s*["']([^"']*)["']/g, 'matchMedia'),
  ...found(/["'](\([a-z-]+ *[<>=][^"']*)["']/g, 'string'),
];
// A feature compared with < > <= >= =, either way round, or between two values.
const range = /\([^():]*[<>=][^()]*\)/;
const oneColumn = page.match(/<style id="one-column" media="([^"]*)">/);
assert.ok(oneColumn, 'the page has no one-column sheet');
//assert.match(oneColumn[1], /max-width/, 'the one-column sheet is for no width');
const ranged = queries.filter(q => range.test(q.query));
assert.deepStrictEqual(ranged, [], 'media queries in the range syntax');
console.log('%d media queries, none in the range syntax', queries.length);
