-- Viajes_Especiales_Contratos_Trafico_Grilla(@Empresa, @Cliente, @Tipo, @Autorizado, @Facturado, @Generado, @FechaDesde, @FechaHasta, @Numero)
-- The special-trip contracts of a company entered within a period (dates day
-- first), narrowed by client, type and number (empty or 0: any). Contracts
-- not authorised and void ones are always listed; authorised, invoiced and
-- generated ones when their switch ("Z", "F", "G") is sent. The key, state
-- code, company and invoice mark are hidden columns the window reads.
@include passengers/_common/ViajesEspeciales_Periodo.sql;
SELECT CAST(coalesce(nullif(trim(CAST(@Numero AS TEXT)), ''), '0') AS INT) AS "@Nro";
SELECT c.ContratoId AS "HD_ContratoId::int", c.Numero AS "Numero::int", c.Ref AS "Ref::varchar(20)",
       cl.Descripcion AS "Cliente::varchar(60)", c.KmsTotales AS "KmsTotales::numeric(12,2)",
       t.Descripcion AS "Tipo::varchar(40)", '' AS "Estado::varchar(1)", c.Estado AS "HD_CodigoEstado::char(1)",
       c.AltaUsuario AS "Realizado Por::varchar(20)",
       strftime('%d/%m/%Y %H:%M', c.AltaFecha) AS "Realizado Fecha::varchar(16)",
       c.AutorizadoUsuario AS "Autorizado Por::varchar(20)",
       coalesce(strftime('%d/%m/%Y %H:%M', c.AutorizadoFecha), '') AS "Autorizado Fecha::varchar(16)",
       c.Empresa AS "HD_EmpresaContrato::char(3)", c.Facturado AS "HD_Facturado::char(1)"
  FROM ViajesEspecialesContratos c
  JOIN ViajesEspecialesClientes cl ON cl.Cliente = c.Cliente
  JOIN ViajesEspecialesContratosTipos t ON t.Tipo = c.Tipo
 WHERE c.Empresa = codigo(@Empresa)
   AND (codigo(@Cliente) = '' OR c.Cliente = codigo(@Cliente))
   AND (codigo(@Tipo) = '' OR c.Tipo = codigo(@Tipo))
   AND (@Nro = 0 OR c.Numero = @Nro)
   AND c.AltaFecha BETWEEN @Desde AND @Hasta
   AND (c.Estado IN ('N', 'A')
        OR c.Estado = nullif(trim(coalesce(@Autorizado, '')), '')
        OR c.Estado = nullif(trim(coalesce(@Facturado, '')), '')
        OR c.Estado = nullif(trim(coalesce(@Generado, '')), ''))
 ORDER BY c.Numero;
