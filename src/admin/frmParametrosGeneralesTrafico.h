#pragma once
// "Parámetros Generales Trafico": the general traffic parameters of a
// company, each with up to four typed values (real, whole number or yes/no,
// date, text) whose labels and bounds come from the server; a parameter's
// history; the whole list saved back in one pass.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class ComboQueRecarga;
class CuadroCombo;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;
class fpDoubleSingle;
class fpLongInteger;
class fpText;
class vaSpread;

class frmParametrosGeneralesTrafico : public Ventana {
    Q_OBJECT
public:
    explicit frmParametrosGeneralesTrafico(QWidget* padre = nullptr);

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    vaSpread* grdParametrosGeneralesTrafico;
    QLabel* lblBusqueda;
    QGroupBox* fraValores;
    QLabel* lblPos[4];
    QLabel* lblDescValorReal;
    fpDoubleSingle* fpValorReal;
    QLabel* lblDescValorChar;
    fpText* txtValorChar;
    QLabel* lblDescValorInt;
    fpLongInteger* fpValorInt;
    QCheckBox* chkValorInt;
    QLabel* lblDescValorDate;
    fpDateTime* fpValorDate;
    QGroupBox* framHistoricos;
    vaSpread* grdHistoricos;
    QPushButton* cmdVerHistoricos;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;

    // The company whose parameters the grid holds.
    QString EmpresaEnUso() const { return m_empresa; }
    // The grid row the value frame shows; 0 when none.
    int FilaMostrada() const { return m_mostrada; }
    void CargarGrilla();
    void MostrarFila(int fila);
    void VerHistoricos();
    void Aceptar();

protected:
    bool Form_Load() override;

private:
    struct DatosFila {
        QString categoria, codigo;
        QString descReal, descInt, descDate, descChar;
        double real = 0, realMin = 0, realMax = 0;
        int entero = 0, enteroMin = 0, enteroMax = 0;
        bool esCheck = false;
        QString fecha, texto;
    };

    QString Dato(const char* columna, int fila) const;
    void PonerDato(const char* columna, int fila, const QString& valor);
    void LimpiarValores();
    void Ubicar(QLabel* etiqueta, QWidget* campo, const QString& descripcion);
    void AplicarDependencia();
    void Devolver(int fila);
    void ElegirEmpresa(const QString& texto);
    void AlTeclear();

    QString m_empresa;
    ComboQueRecarga* m_empresaElegida = nullptr;
    DatosFila m_fila;
    int m_mostrada = 0;
    bool m_avisoPeve = false;
    QGridLayout* m_posiciones = nullptr;
    clsGrilla m_busqueda;
};
