#pragma once
// Sets one attribute on many services of the board's last search at once:
// the expense-reimbursement template, the line, the pool, the
// characteristics template (with catering and identification codes), the
// group or the class, as the one mode property set says. "Aplicar" writes
// the chosen value into the selected rows; "Aceptar" sends every changed row
// in one batch and writes the board's Exito.
//
//   auto v = RegistroVentanas::Crear("frmReintegrosPlantillasAsi", tablero);
//   v->Fijar("ModificacionLinea", true).Fijar("Empresa", empresa);
//   Plataforma::MostrarModal(v.get());   // the board's Exito says whether it saved

#include <QString>
#include <QStringList>
#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class QWidget;
class clsGrilla;
class fpLongInteger;
class vaSpread;

class frmReintegrosPlantillasAsi : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool ModificacionPlantilla MEMBER ModificacionPlantilla)
    Q_PROPERTY(bool ModificacionLinea MEMBER ModificacionLinea)
    Q_PROPERTY(bool ModificacionPool MEMBER ModificacionPool)
    Q_PROPERTY(bool ModificacionInformacionPlantilla MEMBER ModificacionInformacionPlantilla)
    Q_PROPERTY(bool ModificarServiciosGrupos MEMBER ModificarServiciosGrupos)
    Q_PROPERTY(bool ModificarServiciosClases MEMBER ModificarServiciosClases)
public:
    explicit frmReintegrosPlantillasAsi(QWidget* padre = nullptr);
    ~frmReintegrosPlantillasAsi() override;

    QString Empresa;
    bool ModificacionPlantilla = false;
    bool ModificacionLinea = false;
    bool ModificacionPool = false;
    bool ModificacionInformacionPlantilla = false;
    bool ModificarServiciosGrupos = false;
    bool ModificarServiciosClases = false;

    enum class Modo { Ninguno, Plantilla, Linea, Pool, Caracteristicas, Grupos, Clases };
    // The first mode property set, in the order above.
    Modo ModoElegido() const;

    QLabel* lblTitulo;
    CuadroCombo* cmbPlantillas;
    QPushButton* cmdSeleccionarPlantillas;
    QPushButton* cmdVerPlantilla;
    QPushButton* cmdAplicar;
    QLabel* lblCatering;
    CuadroCombo* cmbCatering;
    QPushButton* cmdAplicarCatering;
    QLabel* lblCodigoCNRT;
    fpLongInteger* fpCodigoCNRT;
    QPushButton* cmdAplicarCodigoCNRT;
    vaSpread* grdPrincipal;
    QWidget* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool HayCambiosSinGuardar() const override;

protected:
    bool Form_Load() override;

private:
    void FormatearGrilla();
    void Aplicar(int col, const QString& valor);
    void Aceptar();
    void Cancelar();
    void VerPlantilla();
    void MostrarAyudaCabecera(int x, int y);
    int Columna(const QString& titulo) const;

    Modo m_modo = Modo::Ninguno;
    int m_colAtributo = 0, m_colCodigoCNRT = 0, m_colCatering = 0;
    int m_colCodigo = 0, m_colFecha = 0, m_colHora = 0, m_colCambio = 0;
    std::unique_ptr<clsGrilla> m_busqueda;
};
