#pragma once
// Read-only view of one seat map: the upper (or only) deck and the lower deck
// side by side, the map's seat classes below them. Callers set Empresa and
// Codigo and show it modally; closing it releases the instance.

#include <QSize>
#include <QString>
#include <memory>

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
    struct Tamano {
        int columnas;
        int filas;
        double anchoColumna;
    };
    static int ClaseDeTamano(int mayorFila, int mayorColumna);
    static Tamano TamanoDeClase(int clase);
    // The largest row and column of a grid whose trimmed text is not empty.
    static void ExtensionUsada(const vaSpread* grilla, int& mayorFila, int& mayorColumna);
    // A deck grid given the counts and widths of its class, rows altoFila
    // high (old units), never smaller than the map's extent; past maximo
    // (an empty side: no limit) it scrolls.
    static void DimensionarGrilla(vaSpread* grilla, const Tamano& tamano, int mayorFila, int mayorColumna,
                                  double altoFila, const QSize& maximo);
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
