// Writes the page with the form in it, ready to be painted before the
// program has started:
//   node prerender.js page.html program.js out-page.html out-program.js
// It runs the program (emscripten's script with its WebAssembly inside)
// under Node against the stand-in document of prerender_dom.js, so that the
// elements are the ones the program makes, and puts them in the page where
// it says <!--form-->, with the one-column sheet's media and the title the
// program sets. The program's WebAssembly goes into out-program.js deflated
// (wasm_bytes.js inflates it in the browser).

'use strict';

const fs = require('fs');
const vm = require('vm');
const zlib = require('zlib');
const {makeDocument, escapeText} = require('./prerender_dom.js');

const [pagePath, programPath, outPage, outProgram] = process.argv.slice(2);
const page = fs.readFileSync(pagePath, 'utf8');
const program = fs.readFileSync(programPath, 'utf8');

function fail(message) {
  console.error('prerender.js: ' + message);
  process.exit(1);
}

// The browser the program expects, as far as it asks at its start. The
// page's margins and font size are those of its style sheet at the default
// size; the layout measures nothing else here.
const document = makeDocument();
const browser = {
  window: globalThis,
  document: document,
  navigator: {language: 'tr'},
  getComputedStyle: e =>
    e === document.body ? {marginLeft: '8px', marginRight: '8px'} : {fontSize: '16px'},
  matchMedia: () => ({matches: false}),
  requestAnimationFrame: () => 0,
  addEventListener: () => {},
};
// Newer Node has a navigator of its own, which cannot be set.
for (const [name, value] of Object.entries(browser)) {
  Object.defineProperty(globalThis, name, {value: value, configurable: true, writable: true});
}
vm.runInThisContext(program, {filename: programPath});

function written() {
  if (document.documentElement.getAttribute('data-ready') !== 'true') {
    return setTimeout(written, 1);
  }
  const form = document.body.children;
  if (form.length !== 1 || form[0].localName !== 'main') fail('the program made no one form');
  let html = page;
  const put = (pattern, text) => {
    if (!pattern.test(html)) fail('the page has no ' + pattern);
    html = html.replace(pattern, () => text);
  };
  put(/<!--form-->/, form[0].outerHTML);
  put(/<title>[^<]*<\/title>/, '<title>' + escapeText(document.title) + '</title>');
  put(
    /<style id="one-column" media="[^"]*">/,
    '<style id="one-column" media="' + document.columnSheet.media + '">'
  );
  fs.writeFileSync(outPage, html);

  const prefix = 'wasmBinaryFile="data:application/octet-stream;base64,';
  const at = program.indexOf(prefix) + prefix.length;
  const end = program.indexOf('"', at);
  if (at < prefix.length || end < 0) fail(programPath + ' holds no WebAssembly');
  const wasm = Buffer.from(program.slice(at, end), 'base64');
  const deflated = zlib.deflateRawSync(wasm, {level: 9, memLevel: 9});
  fs.writeFileSync(
    outProgram,
    program.slice(0, at) + deflated.toString('base64') + program.slice(end)
  );
  process.exit(0);
}
written();
