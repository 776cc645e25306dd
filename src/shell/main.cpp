// vantrel: the stock-market record keeper.
int main() { return 0; }
