#pragma once
// "Organismos Viales": the road authorities whose cards the buses carry and
// to which receipt types are tied, with their editor.

#include "ListaAnulable.h"

class frmEntidadesViales : public ListaAnulable {
    Q_OBJECT
public:
    explicit frmEntidadesViales(QWidget* padre = nullptr);

    vaSpread* grEntidades;

protected:
    Llamada LlamadaGrilla() const override;
    Llamada LlamadaAnular(const QString& id, const QString& anulado) const override;
    void AbrirEditor(int tipoOperacion, int fila) override;
    void PrepararReporte(Plataforma::ControlReporte& reporte) const override;
};
