-- Servicios_PasajerosInt_Preemb_Tmp_Ins(@Operacion, @Usuario, @Identidad, @Texto1, @Texto2, @Texto3, @Numero, @Texto4, @Lote)
-- One passenger to pre-board ("A") or to take back, by identity; a
-- passenger without one comes with company (@Texto1), service (@Texto2),
-- departure (@Texto3), ticket (@Numero) and name (@Texto4).
@include passengers/_common/PreembarqueTmp.sql;
INSERT INTO PreembarqueTmp (Operacion, Usuario, Identidad, Empresa, Servicio, Fecha, Boleto, Nombre)
VALUES (upper(trim(coalesce(@Operacion, ''))), upper(trim(coalesce(@Usuario, ''))), trim(coalesce(@Identidad, '')),
        trim(coalesce(@Texto1, '')), trim(coalesce(@Texto2, '')), trim(coalesce(@Texto3, '')), trim(coalesce(@Numero, '')),
        trim(coalesce(@Texto4, '')));
