-- The days the single-seat candidate lists paint around departure @Sal:
-- @Ini three days before it to @Fin the end of the seventh day after it.
SELECT date(@Sal, '-3 days') AS "@Ini", date(@Sal, '+8 days') AS "@Fin";
