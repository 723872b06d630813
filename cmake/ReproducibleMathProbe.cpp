// Never compiled: the target that holds this file only collects the library's
// floating-point flags for Orvix::ReproducibleMath (cmake/reproducible-math.cmake).
