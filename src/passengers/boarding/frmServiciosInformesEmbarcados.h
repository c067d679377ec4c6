#pragma once
// "Informe de embarcados": a company's services in a date and time range
// with their sold and boarded counts, as the server counts them, to read,
// copy or print. The services-on-sale board opens it with its company and
// range; the option chooses processed, unprocessed or all services.

#include <QString>
#include <QVariant>

#include "ui/Ventana.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class vaSpread;

class frmServiciosInformesEmbarcados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString DescEmpresa MEMBER DescEmpresa)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHaste MEMBER FechaHaste)
    Q_PROPERTY(QVariant oCrystalReport MEMBER oCrystalReport)
public:
    explicit frmServiciosInformesEmbarcados(QWidget* padre = nullptr);

    QString Empresa;
    QString DescEmpresa;
    QString FechaDesde;  // "dd/mm/yyyy hh:nn"
    QString FechaHaste;
    QVariant oCrystalReport;

    // 0 processed, 1 not processed, 2 all.
    int OpcionInforme = 0;
    // The option's text for the report: "Procesados", "No Procesados", "Todos".
    QString TextoOpcion() const;

    vaSpread* grdInformeEmbarcados;
    QLabel* lblEmpresa;
    QLabel* lblFechaDesde;
    QLabel* lblFechaHasta;
    QRadioButton* optImforme[3];
    QPushButton* cmdBuscar;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;
    QPushButton* cmdCopiarAlPortapapeles;
    QLabel* imgEmbarcados;

    void BuscarEmbarcados();
    void FormatearGrilla();
    void ImprimirInforme();

protected:
    bool Form_Load() override;

private:
    // A range end as the procedure and the report take it, "mm/dd/yyyy hh:nn".
    static QString ParaLlamada(const QString& fecha);
};
