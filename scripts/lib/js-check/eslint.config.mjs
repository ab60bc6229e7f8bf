// The project's JavaScript as the linter reads it (scripts/check-js, which
// runs it from the folder it installs the tools into).
import js from '@eslint/js';
import globals from 'globals';

// What emscripten's script gives the functions of a JavaScript library.
const emscripten = {
  mergeInto: 'readonly',
  LibraryManager: 'readonly',
  UTF8ToString: 'readonly',
  UTF8Decoder: 'readonly',
  stringToNewUTF8: 'readonly',
  HEAPU8: 'readonly',
  Module: 'readonly',
};
// A library's objects and the program's exported functions, which
// emscripten declares from the library's $ names and the link's exports.
const library = {
  WebDom: 'readonly',
  WebControls: 'readonly',
  WebCombo: 'readonly',
  WebLayout: 'readonly',
  WebDialog: 'readonly',
  FakePage: 'readonly',
  _form_click: 'readonly',
};

export default [
  js.configs.recommended,
  {
    rules: {
      'max-lines': ['error', {max: 300}],
      'max-lines-per-function': ['error', {max: 60}],
      'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}],
      eqeqeq: 'error',
    },
  },
  // The page's scripts: emscripten's libraries, and what follows its loader.
  {
    files: ['runtime/web/web_*.js', 'runtime/web/wasm_bytes.js', 'tests/window/web_fake_page.js'],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      globals: {...globals.browser, ...emscripten, ...library},
    },
  },
  {
    // The loader's own names, which wasm_bytes.js uses and declares anew.
    files: ['runtime/web/wasm_bytes.js'],
    languageOptions: {globals: {getBinary: 'readonly', wasmBinaryFile: 'readonly'}},
  },
  // The page's service worker.
  {
    files: ['window/web/*.js'],
    languageOptions: {ecmaVersion: 2020, sourceType: 'script', globals: globals.serviceworker},
  },
  // What runs under Node: the page's build and the tests.
  {
    files: ['runtime/web/prerender*.js', 'tests/window/*_test.js'],
    languageOptions: {ecmaVersion: 'latest', sourceType: 'commonjs', globals: globals.node},
  },
  {
    files: ['**/*.mjs'],
    languageOptions: {ecmaVersion: 'latest', sourceType: 'module', globals: globals.node},
  },
];
