#pragma once
// "Reportes Usuarios": which report model this installation prints for each
// of a company's documents that exist in several (route sheet,
// reimbursements, manifest...). The choices live in Reportes.Zolm beside the
// program, one line per company and document, read by the print functions.

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/Ventana.h"

class ComboQueRecarga;
class CuadroCombo;
class QFrame;
class QGroupBox;
class QPushButton;
class vaSpread;

class frmReportesUsuarios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int Aplicacion MEMBER ModoAplicacion)
public:
    explicit frmReportesUsuarios(QWidget* padre = nullptr);

    QString Empresa;
    // 0: the given company only, nothing loaded; 1: any company; 2: the sales layout.
    int ModoAplicacion = 0;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdEmpresasSeleccionar;
    vaSpread* grdReportes;
    QGroupBox* fraControles;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QFrame* panFondo;
    QPushButton* cmdAceptarVentas;
    QPushButton* cmdCancelarVentas;

    // Loads a company's documents from the server and its choices from the
    // file; true when the file was read.
    bool CargarConfiguracion(const QString& empresaTexto);
    // Writes the file (other companies' lines first, as they were read) and closes.
    void Aceptar();
    // What picking the entry of a row's Tipo cell copies into the row.
    void ElegirTipo(int fila);

protected:
    bool Form_Load() override;

private:
    struct Entrada {
        QString indice, reporte, sistema, impresora, texto;
    };
    enum Columna { ColReporteID = 1, ColReporte, ColIndice, ColSistema, ColTipo, ColImpresora };

    void CargarReportes(const QString& empresa);
    void AplicarSeteos();
    QString EmpresaActual() const;

    QList<Entrada> m_entradas;
    // Per grid row: its Tipo list and the matching Indice list (item 0 empty).
    QList<QStringList> m_textos, m_indices;
    // The file's settings as read, seven fields each in file order.
    QList<QStringList> m_seteos;
    ComboQueRecarga* m_empresa = nullptr;
    // The file is there but could not be read: writing it would lose lines.
    bool m_lecturaFallida = false;
};
