-- Reads @Empresa, a company code or a company combo text that begins with
-- it, and sets @Emp to its first three characters, upper-cased.
SELECT upper(substr(trim(coalesce(@Empresa, '')), 1, 3)) AS "@Emp";
