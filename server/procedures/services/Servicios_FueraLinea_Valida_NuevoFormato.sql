-- Servicios_FueraLinea_Valida_NuevoFormato(@Empresa, @Servicio, @Fecha)
-- Whether an off-line service was made by the new-format editor: FormatoNuevo
-- "1" or "0"; no row for a service that does not exist.
SELECT CASE WHEN f.FormatoNuevo = '1' THEN '1' ELSE '0' END AS "FormatoNuevo::char(1)"
  FROM Servicios s LEFT JOIN ServiciosFueraLineaFormatos f ON f.ServicioId = s.ServicioId
 WHERE s.Empresa = trim(coalesce(@Empresa, '')) AND s.Servicio = trim(coalesce(@Servicio, '')) AND s.Fecha = fecha(@Fecha);
