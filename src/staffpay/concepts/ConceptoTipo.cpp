/*
 * Builds a ConceptoTipo from one list row through a lookup the caller supplies, so it does not
 * depend on the grid that holds the row.
 */
#include "ConceptoTipo.h"

ConceptoTipo ConceptoTipo::DeFila(const std::function<QString(const QString&)>& columna)
{
    // Only "1", once trimmed, is true; empty or other text is false.
    const auto marca = [&](const char* titulo) { return columna(QLatin1String(titulo)).trimmed() == QLatin1String("1"); };
    ConceptoTipo t;
    // Text that is not a number gives 0, the same as an unsaved type.
    t.ConceptoTipoID = columna(QStringLiteral("Id")).trimmed().toLong();
    t.Empresa = columna(QStringLiteral("Empresa"));
    t.Descripcion = columna(QStringLiteral("Descripción"));
    // Ten characters keep the day and drop a time: "05/03/2024 00:00" gives "05/03/2024".
    t.VigenciaDesde = columna(QStringLiteral("Desde")).left(10);
    t.VigenciaHasta = columna(QStringLiteral("Hasta")).left(10);
    t.PorKilometros = marca("PorKilometros");
    t.PorHoras = marca("PorHoras");
    t.Anulado = marca("Anulado");
    t.BloqueaKms = marca("BloqueaKms");
    t.BloqueaHs = marca("BloqueaHs");
    t.BloqueaEmpresa = marca("BloqueaEmpresa");
    return t;
}
