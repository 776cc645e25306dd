/* The reference of the insert benchmark: a record put at the front of a file by the plainest
   means, in C: the file read whole, a temporary file written with the record and then the old
   content, flushed to the disk, and renamed over the file. Usage: insert_reference FILE */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char temp[4096];
    snprintf(temp, sizeof temp, "%s.reference-temp", argv[1]);
    int in = open(argv[1], O_RDONLY);
    struct stat st;
    if (in < 0 || fstat(in, &st) != 0) return 1;
    size_t length = (size_t)st.st_size;
    unsigned char* bytes = malloc(length + 39);
    if (bytes == NULL) return 1;
    memset(bytes, 0x20, 39);
    if (read(in, bytes + 39, length) != (ssize_t)length) return 1;
    close(in);
    int out = open(temp, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (out < 0 || write(out, bytes, length + 39) != (ssize_t)(length + 39) || fsync(out) != 0)
        return 1;
    close(out);
    if (rename(temp, argv[1]) != 0) return 1;
    free(bytes);
    return 0;
}
