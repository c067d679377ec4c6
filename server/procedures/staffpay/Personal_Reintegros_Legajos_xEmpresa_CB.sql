-- Personal_Reintegros_Legajos_xEmpresa_CB(@Empresa, @Legajo)
-- The staff with vouchers, of the companies the user works with, for a combo:
-- the file number in seven characters, the name, and the employing company last.
SELECT printf('%-7d', p.Legajo) || ' ' || p.Apellido || ', ' || p.Nombres || ' - ' || p.Empresa AS "Legajo::varchar(80)"
  FROM Personal p
 WHERE EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.Legajo = p.Legajo)
 ORDER BY p.Legajo;
