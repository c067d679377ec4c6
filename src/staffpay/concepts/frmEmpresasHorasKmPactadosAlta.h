#pragma once
// "Alta de Horas y Km Pactados Por Tramo": adds agreed hours and/or agreed
// kilometres of a company between two stops.

#include "ui/Ventana.h"

class CuadroCombo;
class QComboBox;
class QLabel;
class QPushButton;
class fpDoubleSingle;
class fpText;

class frmEmpresasHorasKmPactadosAlta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa READ Empresa WRITE SetEmpresa)
public:
    explicit frmEmpresasHorasKmPactadosAlta(QWidget* padre = nullptr);

    QString Empresa() const { return m_empresa; }
    void SetEmpresa(const QString& empresa);
    long EmpresaId = 0;
    long UsuarioId = 0;
    QString ParadaDestino, ParadaOrigen;
    // Copies the items (text and data) of the caller's stop combo.
    void SetCombosParadaOrigen(const QComboBox* combo);
    void SetCombosParadaDestino(const QComboBox* combo);

    // What the dialog wrote, read by its caller after the show.
    bool HorasInsertadas = false;
    bool KmInsertados = false;

    QLabel* txtEmpresa;
    CuadroCombo *cmbParadaOrigen, *cmbParadaDestino;
    QPushButton *cmdParadaOrigen, *cmdParadaDestino;
    fpDoubleSingle *fpHorasPactadas, *fpKmsPactados;
    fpText* txtComentario;
    QPushButton *cmdAceptar, *cmdCancelar;

    bool ValidarCombo2(QComboBox* combo);
    void Aceptar();

private:
    void Copiar(const QComboBox* desde, CuadroCombo* hacia, const QString& texto);

    QString m_empresa;
};
