/* Counts the frames a program shows, from outside it: loaded with LD_PRELOAD, it stands in
 * front of SDL_RenderPresent and keeps the count in the first eight bytes of the file named
 * by PRESENT_COUNTER_FILE, where another process can read it at any time. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

typedef void (*Present)(void*);

static volatile uint64_t* counter(void) {
    static volatile uint64_t* shared = NULL;
    if (shared == NULL) {
        const char* path = getenv("PRESENT_COUNTER_FILE");
        int fd = path != NULL ? open(path, O_RDWR | O_CREAT, 0644) : -1;
        if (fd < 0 || ftruncate(fd, sizeof(uint64_t)) != 0) return NULL;
        void* map = mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        if (map == MAP_FAILED) return NULL;
        shared = map;
    }
    return shared;
}

void SDL_RenderPresent(void* renderer) {
    static Present real = NULL;
    if (real == NULL) real = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    volatile uint64_t* count = counter();
    if (count != NULL) ++*count;
    real(renderer);
}
