#pragma once
// "Plantilla de Guardias": one guard-shift template added, modified or
// consulted: company, traffic office, code, description, the hours its
// shifts start and end, and its ordered drivers. The save sends the header
// and then one checked call per changed driver row.

#include "EditorCabeceraGuardia.h"

class frmPlantillasGuardiasABM : public EditorCabeceraGuardia {
    Q_OBJECT
    Q_PROPERTY(int PlantillaID MEMBER PlantillaID)
    Q_PROPERTY(bool SeGeneraronGuardias MEMBER SeGeneraronGuardias)
public:
    explicit frmPlantillasGuardiasABM(QWidget* padre = nullptr);
    ~frmPlantillasGuardiasABM() override;

    int PlantillaID = 0;
    bool SeGeneraronGuardias = false;

    bool Design() override;
    void CargarDatosIniciales() override;
    bool Validar();
    // False when the window stays open (refused, or some driver not saved).
    bool Grabar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    int& Id() override { return PlantillaID; }
    Llamada LlamadaCabecera(bool alta, const QString& codigo, const QString& oficina) const override;

private:
    void Proponer(bool siempre);
};
