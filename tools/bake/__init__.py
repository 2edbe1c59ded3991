"""Bakes the text sources under art/ into the pictures under media/. See docs/art.md."""
