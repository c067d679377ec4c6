#pragma once
// "Cierre de Guardias": closes the open shifts of one driver. Each listed
// shift is given a closing date-time through the prompt "Cierre" (its
// "Cerrar" button); "Aceptar" sends one closing per dated shift, and a
// shift closed leaves the list, so a second "Aceptar" after a refusal sends
// only the rest.

#include "GuardiasDelConductor.h"

class frmCierreGuardias : public GuardiasDelConductor {
    Q_OBJECT
public:
    explicit frmCierreGuardias(QWidget* padre = nullptr);

    enum Columna { ColId = 1, ColEmpresa, ColDescripcion, ColDesde, ColHasta, ColAsistencia, ColCierre, ColCerrar };

    bool Retenido = false;

    bool Design() override;
    void CargarDatosIniciales() override;
    void BuscarLegajo() override;
    void TraerGuardias();
    void Cerrar(int fila);
    // False when nothing was sent or a closing was refused.
    bool Aceptar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool PerderCambios();
    void ReponerEmpresa();
    void EmpresaCambiada();
    void EmpresaElegida();
    QString m_empresaRecordada;
};
