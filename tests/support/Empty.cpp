// Keeps the support library non-empty while it holds headers only.
namespace zorvath_test_support {
void anchor() {}
} // namespace zorvath_test_support
