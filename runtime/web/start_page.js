// Starts the program inside the page: its WebAssembly stands in the page
// gzip-compressed as base64 text (about half the bytes of emscripten's own
// base64 of it, and the page's bytes are what a fresh renderer spends its
// first milliseconds on), inflated by the browser and handed to the module.
// It all runs in promise jobs right after this script, before the page is
// first drawn.
(function(text) {
  var bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) :
      Uint8Array.from(atob(text), function(c) { return c.charCodeAt(0); });
  var gzip = new ReadableStream({
    start: function(controller) {
      controller.enqueue(bytes);
      controller.close();
    }
  });
  new Response(gzip.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer().then(function(wasm) {
    startDremolan({wasmBinary: new Uint8Array(wasm)});
  });
})('@WASM_GZIP_BASE64@');
