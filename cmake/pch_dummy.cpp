namespace qn_pch_anchor { int anchor = 0; }
