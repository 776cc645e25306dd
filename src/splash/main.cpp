// vantshow: shows a PCX picture for three seconds.
int main() { return 0; }
