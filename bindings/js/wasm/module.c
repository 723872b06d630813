/* The WebAssembly module is the library itself: its exported functions are the C
 * interface's (bindings/js/exports.g.json), kept by the linker. */
