#pragma once
// "Plantillas de Guardias": the guard-shift templates of a company and a
// traffic office. Voids and reactivates them, and opens the template
// editor and the generation of shifts from a template.

#include <QDate>
#include <QList>

#include "ListaGuardias.h"

class frmPlantillasGuardias : public ListaGuardias {
    Q_OBJECT
public:
    explicit frmPlantillasGuardias(QWidget* padre = nullptr);
    ~frmPlantillasGuardias() override;

    vaSpread* griPlantillas;
    QPushButton* cmdGenerarGuardias;

    bool Design() override;
    void Buscar() override;

    // The days of the shifts generated from this list since it opened.
    QList<QDate> GuardiasGeneradas;

    enum Columna {
        ColEmp = 1, ColOfiTrafico, ColId, ColCodigo, ColDescripcion, ColDesde, ColHasta, ColAnulado, ColAltaUsuario,
        ColAltaFecha, ColSeGeneraron, ColEmpresaDesc, ColAgenciaDesc
    };

protected:
    bool Form_Load() override;
    void AbrirEditor(int tipoOperacion) override;

private:
    void PrepararGrilla();
    void Generar();
    void VaciarLista();

    bool m_disenioAplicado = false;
};
