# The run command's build: the app alone, configured without the tests and benchmarks, so that
# it needs none of their packages. Extra CMake arguments follow the build folder.
build_app() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$folder" --target quellarion
}
