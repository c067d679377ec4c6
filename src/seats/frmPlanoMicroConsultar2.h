#pragma once
// Read-only view of one seat map: the upper (or only) deck and the lower deck
// side by side, the map's seat classes below them. Callers set Empresa and
// Codigo and show it modally; closing it releases the instance.

#include <QString>
#include <memory>

#include "ui/TamanoPlano.h"
#include "ui/Ventana.h"

class QFrame;
class QLabel;
class QPushButton;
class clsDistribucion;
class vaSpread;

class frmPlanoMicroConsultar2 : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(int ClaseTamano READ ClaseTamano)
public:
    explicit frmPlanoMicroConsultar2(QWidget* padre = nullptr);
    ~frmPlanoMicroConsultar2() override;

    QString Empresa;
    QString Codigo;

    vaSpread* grdPlantaAlta;
    vaSpread* grdPlantaBaja;
    vaSpread* grdCalidades;
    // Titles over the two decks, "Calidades", and the centring anchor.
    QLabel* Label1[4];
    QFrame* fraVolver;
    QPushButton* cmdSalir;

    // The size of the deck grids: 0 small, 1 medium, 2 wide.
    using Tamano = TamanoPlano::Tamano;
    static int ClaseDeTamano(int mayorFila, int mayorColumna) { return TamanoPlano::ClaseDeTamano(mayorFila, mayorColumna); }
    static Tamano TamanoDeClase(int clase) { return TamanoPlano::TamanoDeClase(clase); }
    int ClaseTamano() const { return m_clase; }
    const clsDistribucion* Distribucion() const { return m_distribucion.get(); }

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna);
    void Disponer(bool dosPisos, bool conCalidades);

    std::unique_ptr<clsDistribucion> m_distribucion;
    int m_asientosPiso2 = 0;
    int m_clase = 0;
    class QHBoxLayout* m_pisos = nullptr;
};
