#pragma once
// A concept type of a company: a pay item valued per kilometre, per hour or
// both, optionally valid between two days. The server keeps it; the client
// holds it as a list row and as the editor's properties.

#include <QString>
#include <functional>

struct ConceptoTipo {
    long ConceptoTipoID = 0;      // 0 while not saved
    QString Empresa;              // the company combo's text
    QString Descripcion;
    QString VigenciaDesde;        // "dd/mm/yyyy"; not a date: no validity
    QString VigenciaHasta;
    bool PorKilometros = false;
    bool PorHoras = false;
    bool Anulado = false;
    // Computed by the list procedure: the editor keeps these fields as they are.
    bool BloqueaKms = false;
    bool BloqueaHs = false;
    bool BloqueaEmpresa = false;

    // The type of a list row, each column read by its header.
    static ConceptoTipo DeFila(const std::function<QString(const QString&)>& columna);
};
