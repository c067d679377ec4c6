-- The filters every voucher search shares, from @Anulados, @Pagados,
-- @Agencia and @Horas; sets @Anul, @Pag, @Ag and @Hs.
SELECT CASE WHEN trim(coalesce(@Anulados, '')) = '1' THEN '1' ELSE '0' END AS "@Anul",
       CASE WHEN trim(coalesce(@Pagados, '')) = '1' THEN '1' ELSE '0' END AS "@Pag",
       codigo(@Agencia) AS "@Ag",
       coalesce(CAST(nullif(trim(coalesce(@Horas, '')), '') AS INT), 0) AS "@Hs";
