-- Servicios_Vinculacion_Modifica(@Empresa, @Servicio1, @Fecha1, @Servicio2, @Fecha2, @Agencia, @Usuario, @Lista1A, @Lista1B, @Lista2A, @Lista2B)
-- Changes the division of a pre-link. For each service, list A holds the
-- seats it held for the other service and now keeps (their 'V' stock goes),
-- list B the seats it now gives the other service (held as 'V' stock for
-- @Agencia). Refused when the two are not pre-linked, when a service would
-- give away a seat it sold, reserved or stocked, and when both would give
-- away one seat. One Error/Mensaje row.
@include shell/_common/Usuario_Sesion.sql;
@include linking/_common/ParVinculado.sql;
SELECT 4 AS "@refuse", 'Los servicios ya se encuentran vinculados' AS "@message" WHERE @VinculacionTipo = 'V';
@include linking/_common/ListasButacas.sql;
SELECT 5 AS "@refuse", 'La butaca ' || l.Butaca || ' del servicio ' || trim(x.Servicio) || ' está ocupada' AS "@message"
  FROM ListasButacasTmp l
  JOIN (SELECT '1B' AS Lista, @S1 AS Id, @Servicio1 AS Servicio UNION ALL SELECT '2B', @S2, @Servicio2) x ON x.Lista = l.Lista
 WHERE EXISTS (SELECT 1 FROM ServiciosButacasTramos t WHERE t.ServicioId = x.Id AND t.Butaca = l.Butaca)
    OR EXISTS (SELECT 1 FROM ServiciosButacasTipo k WHERE k.ServicioId = x.Id AND k.Butaca = l.Butaca
                                                   AND k.AgenciaStock IS NOT NULL AND k.TipoStock <> 'V')
 ORDER BY l.Lista, l.rowid
 LIMIT 1;
-- Each service's share after the change: what it gives away.
@include linking/_common/DivisionTmp.sql;
INSERT INTO DivisionTmp
SELECT k.ServicioId, k.Butaca FROM ServiciosButacasTipo k
 WHERE k.ServicioId IN (@S1, @S2) AND k.TipoStock = 'V'
   AND NOT EXISTS (SELECT 1 FROM ListasButacasTmp l WHERE l.Butaca = k.Butaca
                      AND l.Lista = CASE WHEN k.ServicioId = @S1 THEN '1A' ELSE '2A' END)
UNION
SELECT CASE WHEN l.Lista = '1B' THEN @S1 ELSE @S2 END, l.Butaca FROM ListasButacasTmp l WHERE l.Lista IN ('1B', '2B');
SELECT 6 AS "@refuse", 'La butaca ' || a.Butaca || ' no queda para ninguno de los dos servicios' AS "@message"
  FROM DivisionTmp a JOIN DivisionTmp b ON b.Butaca = a.Butaca AND b.Servicio <> a.Servicio
 LIMIT 1;
@include linking/_common/DivisionGuardar.sql;
UPDATE ServiciosVinculaciones SET ModifFecha = getdate(), ModifUsuario = @UsuarioSesion
 WHERE ServiciosVinculacionId = @Vinculacion;
DELETE FROM ListasButacasTmp;
SELECT 0 AS Error, '' AS Mensaje;
