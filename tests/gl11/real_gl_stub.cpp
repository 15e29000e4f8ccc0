// Nothing: a library whose name is the real GL file's path, for the GL 1.1 profile to depend on it.
