#pragma once
// How the entry/exit cards of a service are printed: up to two options, each
// a country (Argentina, Brazil, Uruguay) and a card model of that country.
// The dialog shows the service, its heads' countries and the countries it
// runs through, and returns the options chosen.

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosPasajerosIntConfig : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString CabeceraOrigen MEMBER CabeceraOrigen)
    Q_PROPERTY(QString CabeceraDestino MEMBER CabeceraDestino)
    Q_PROPERTY(QString Opcion1PaisCodigo MEMBER Opcion1PaisCodigo)
    Q_PROPERTY(QString Opcion2PaisCodigo MEMBER Opcion2PaisCodigo)
    Q_PROPERTY(QString Opcion1Modelo MEMBER Opcion1Modelo)
    Q_PROPERTY(QString Opcion2Modelo MEMBER Opcion2Modelo)
    Q_PROPERTY(bool ImprimeTarjetaOpc1 MEMBER ImprimeTarjetaOpc1)
    Q_PROPERTY(bool ImprimeTarjetaOpc2 MEMBER ImprimeTarjetaOpc2)
    Q_PROPERTY(int Result MEMBER Result)
    Q_PROPERTY(bool bCargarDatos MEMBER bCargarDatos)
public:
    explicit frmServiciosPasajerosIntConfig(QWidget* padre = nullptr);

    QString Empresa, Servicio, Fecha, CabeceraOrigen, CabeceraDestino;
    QString Opcion1PaisCodigo, Opcion2PaisCodigo, Opcion1Modelo, Opcion2Modelo;
    bool ImprimeTarjetaOpc1 = false, ImprimeTarjetaOpc2 = false;
    int Result = 0;
    bool bCargarDatos = false;

    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblPaisOrigen;
    QLabel* lblPaisDestino;
    vaSpread* grdPaisesTransita;
    QCheckBox* chkOpcion1;
    QGroupBox* fraConfigIda;
    CuadroCombo* cmbOpcion1Pais;
    CuadroCombo* cmbOpcion1Modelo;
    QCheckBox* chkOpcion2;
    QGroupBox* fraConfigVuelta;
    CuadroCombo* cmbOpcion2Pais;
    CuadroCombo* cmbOpcion2Modelo;
    QPushButton* cmdTran[2];

    bool Design() override;
    void Imprimir();
    void Cancelar();
    // The models of a country combo's text.
    static QStringList Modelos(const QString& pais);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void ReglaPais(CuadroCombo* pais, CuadroCombo* modelo);
    void ReglaCasilla(int opcion);
    bool TeclaRapida(const QString& texto);
};
