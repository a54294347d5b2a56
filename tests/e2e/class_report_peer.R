# The reliability figures of R's psych package for the marks of a class, to
# check zel-report against: raw alpha, Feldt's 95 % interval, alpha if each
# question is dropped and the corrected item-total correlation, for every
# scale (the whole test, each topic, each item).
#
#   Rscript class_report_peer.R MARKS.csv SCALES.csv OUT.csv
# MARKS.csv: a header of question numbers, one row of 0/1 marks per student.
# SCALES.csv: scale,question (one row per question of each scale).
suppressPackageStartupMessages(library(psych))
args <- commandArgs(trailingOnly = TRUE)
marks <- as.matrix(read.csv(args[1], check.names = FALSE))
scales <- read.csv(args[2], stringsAsFactors = FALSE)
rows <- list()
add <- function(scale, figure, question, value) {
  rows[[length(rows) + 1]] <<- data.frame(scale = scale, figure = figure, question = question, value = value)
}
for (scale in unique(scales$scale)) {
  columns <- as.character(scales$question[scales$scale == scale])
  x <- marks[, columns, drop = FALSE]
  varying <- columns[apply(x, 2, sd) > 0]
  if (length(varying) < 2) next
  a <- suppressWarnings(alpha(x, warnings = FALSE, check.keys = FALSE))
  add(scale, "alpha", NA, a$total$raw_alpha)
  add(scale, "alpha_low", NA, a$feldt$lower.ci$raw_alpha)
  add(scale, "alpha_high", NA, a$feldt$upper.ci$raw_alpha)
  if (length(varying) > 2) {
    for (i in seq_along(varying)) add(scale, "alpha_if_dropped", varying[i], a$alpha.drop$raw_alpha[i])
  }
  for (i in seq_along(varying)) add(scale, "r_drop", varying[i], a$item.stats$r.drop[i])
}
write.csv(do.call(rbind, rows), args[3], row.names = FALSE)
