-- Personal_Reintegros_CierreVuelta_Validar(@EmpresaLegajo, @Legajo, @Empresa, @Numero)
-- Whether the company closes trips and, if so, the person's latest paid
-- trip voucher before this one whose trip is still open (no row when the
-- person has no earlier paid voucher).
SELECT codigo(@Empresa) AS "@E", CAST(@Numero AS INT) AS "@N", CAST(@Legajo AS INT) AS "@PL",
       coalesce((SELECT CierraVueltaAjuste FROM ReintegrosOpciones WHERE Empresa = codigo(@Empresa)), '0') AS "@Cierra";
SELECT @Cierra AS ValidaCierre, printf('%d', r.Numero) AS Numero, r.CerroVuelta
  FROM PersonalReintegros r
 WHERE r.Empresa = @E AND r.Legajo = @PL AND r.EmpresaLegajo = codigo(@EmpresaLegajo) AND r.Numero <> @N
   AND r.Estado = 'P' AND r.AjusteDe IS NULL AND r.Tipo <> 'GU'
 ORDER BY r.CerroVuelta, r.Numero DESC LIMIT 1;
